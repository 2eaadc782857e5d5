#include "input/mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/debug_log.h"
#include "input/random.h"
#include "platform/clock.h"
#include "platform/input_device.h"
#include "platform/window_system.h"

namespace solvane {

namespace {

using platform::MouseInput;
namespace flags = platform::mouse_flags;

struct ButtonFlags {
    uint32_t down;
    uint32_t up;
    int32_t virtualKey;
};

// The physical button the system presses for a click with this button.
ButtonFlags FlagsOf(MouseButton button, bool swapped) {
    if (button != MouseButton::Middle && swapped) {
        button = button == MouseButton::Primary ? MouseButton::Secondary : MouseButton::Primary;
    }
    switch (button) {
        case MouseButton::Primary:
            return {flags::kLeftDown, flags::kLeftUp, platform::kVkLeftButton};
        case MouseButton::Secondary:
            return {flags::kRightDown, flags::kRightUp, platform::kVkRightButton};
        case MouseButton::Middle:
            break;
    }
    return {flags::kMiddleDown, flags::kMiddleUp, platform::kVkMiddleButton};
}

// A coordinate from low up to high - 1; needs high > low.
int32_t RandomBetween(int32_t low, int32_t high) {
    const int64_t span = int64_t{high} - low;
    return static_cast<int32_t>(low + NextRandom() % span);
}

void SleepFor(uint32_t milliseconds) {
    if (platform::Clock* clock = platform::Current().clock) clock->Sleep(milliseconds);
}

bool OnPrimaryScreen(const platform::InputDevice& input, Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < input.ScreenWidth() && p.y < input.ScreenHeight();
}

// An absolute move to the screen point, with any button flags added.
MouseInput AbsoluteInputAt(const platform::InputDevice& input, Point screen, uint32_t buttonFlags) {
    const Rect all = input.VirtualScreen();
    const bool oneScreen = all == Rect{0, 0, input.ScreenWidth(), input.ScreenHeight()};
    const uint32_t move = flags::kMove | flags::kAbsolute | buttonFlags;
    if (oneScreen || OnPrimaryScreen(input, screen)) {
        return {NormalizedAbsolute(screen.x, input.ScreenWidth()),
                NormalizedAbsolute(screen.y, input.ScreenHeight()), move};
    }
    // Primary-screen coordinates cannot name a point on another monitor: they would be clamped
    // to the primary screen's edge and the click would land in the wrong place.
    return {NormalizedAbsolute(screen.x - all.left, all.right - all.left),
            NormalizedAbsolute(screen.y - all.top, all.bottom - all.top),
            move | flags::kVirtualDesk};
}

// When the press and release happened, for the debug log.
struct PressTicks {
    uint32_t down = 0;
    uint32_t up = 0;
};

// True when the system took both inputs. The release is sent even after a refused press, so a
// button is never left down. Each carries the point itself: a bare button input lands wherever
// the cursor is when the system handles it, and a pointer motion that the system delivers late
// (a Wine virtual desktop replays the warps of our own earlier moves) can have put the cursor
// back on an earlier point after the check. The system applies the move before the button.
bool PressAndRelease(platform::InputDevice& input, Point screen, const ButtonFlags& button,
                     PressTicks& ticks) {
    ticks.down = platform::TickNow();
    const bool pressed = input.SendMouse(AbsoluteInputAt(input, screen, button.down));
    SleepFor(static_cast<uint32_t>(8 + NextRandom() % 8));
    ticks.up = platform::TickNow();
    const bool released = input.SendMouse(AbsoluteInputAt(input, screen, button.up));
    return pressed && released;
}

platform::WindowHandle TopLevelOf(const platform::WindowSystem& windows,
                                  platform::WindowHandle window) {
    const platform::WindowHandle desktop = windows.DesktopWindow();
    for (platform::WindowHandle parent = windows.Parent(window);
         parent != platform::WindowHandle::None && parent != desktop;
         parent = windows.Parent(window)) {
        window = parent;
    }
    return window;
}

bool Near(Point a, Point b) {
    return std::abs(int64_t{a.x} - b.x) <= 1 && std::abs(int64_t{a.y} - b.y) <= 1;
}

// A system may move the cursor a moment after taking the move input: it gets this many
// one-millisecond waits to arrive.
constexpr int32_t kCursorArrivalWaits = 5;

// A press or release of ours would end the user's own hold of the button (a drag, or the hold
// that stops AutoPlay), and a move would drag whatever the user holds.
bool HeldByUser(platform::InputDevice& input, const ButtonFlags& button) {
    return input.AsyncKeyState(button.virtualKey) < 0;
}

// What the check right before a press found: nullptr when the press may go, else why not.
struct PressCheck {
    const char* refusal = nullptr;
    Point cursor;
};

// Checked again right before every press: since the window was looked at, it may have closed,
// moved, been minimised or covered, the cursor may not have reached the point (a refused or
// clipped move), and the user may have pressed the button. A press is only sent where the cursor
// stands, within a pixel of the drawn point, on the window itself.
PressCheck CheckBeforePress(const platform::Services& services, platform::WindowHandle window,
                            Point screen, const ButtonFlags& button) {
    PressCheck check{nullptr, screen};
    if (HeldByUser(*services.input, button)) return {"the user holds the button", screen};
    for (int32_t waits = 0;
         services.input->CursorPosition(check.cursor) && !Near(check.cursor, screen); ++waits) {
        if (waits == kCursorArrivalWaits) {
            check.refusal = "the cursor did not arrive";
            return check;
        }
        SleepFor(1);
    }
    const platform::WindowHandle shown = services.windows->WindowFromPoint(check.cursor);
    if (TopLevelOf(*services.windows, shown) != TopLevelOf(*services.windows, window)) {
        check.refusal = "another window is at the point";
    }
    return check;
}

// One press of a click: checked, then pressed and released; logged either way, so that every
// press in the game's own log can be matched with the point we aimed at and what we checked.
bool CheckedPress(const platform::Services& services, platform::WindowHandle window, Point aimed,
                  Point screen, const ButtonFlags& button, uint32_t movedAt) {
    const PressCheck check = CheckBeforePress(services, window, screen, button);
    if (check.refusal != nullptr) {
        DebugLog("click at %d %d (screen %d %d) held back: %s (cursor %d %d)", aimed.x, aimed.y,
                 screen.x, screen.y, check.refusal, check.cursor.x, check.cursor.y);
        return false;
    }
    PressTicks ticks;
    const bool sent = PressAndRelease(*services.input, screen, button, ticks);
    DebugLog("click at %d %d (screen %d %d): moved %u, cursor checked at %d %d, down %u, up %u%s",
             aimed.x, aimed.y, screen.x, screen.y, movedAt, check.cursor.x, check.cursor.y,
             ticks.down, ticks.up, sent ? "" : ", refused by the system");
    return sent;
}

}  // namespace

bool ClickInRect(platform::WindowHandle window, const Rect& rect, MouseButton button,
                 bool restoreCursor, bool doubleClick, uint32_t restoreDelayMs,
                 uint32_t pressDelayMs) {
    const platform::Services& services = platform::Current();
    if (services.input == nullptr || services.windows == nullptr) return false;
    // An empty rectangle has no point to draw (and would divide by zero).
    if (rect.right <= rect.left || rect.bottom <= rect.top) return false;
    platform::InputDevice& input = *services.input;
    const ButtonFlags physical = FlagsOf(button, input.ButtonsSwapped());
    const Point aimed{RandomBetween(rect.left, rect.right), RandomBetween(rect.top, rect.bottom)};
    if (!services.windows->Exists(window) || HeldByUser(input, physical)) return false;

    Point saved;
    const bool restore = restoreCursor && input.CursorPosition(saved);
    Point target = aimed;
    const Point screen = WindowToScreen(window, target);
    const uint32_t movedAt = platform::TickNow();
    bool sent = MoveMouseTo(screen);
    SleepFor(pressDelayMs);
    sent = CheckedPress(services, window, aimed, screen, physical, movedAt) && sent;
    if (doubleClick && sent) {
        SleepFor(10);
        sent = CheckedPress(services, window, aimed, screen, physical, movedAt);
    }
    if (restore) {
        SleepFor(restoreDelayMs);
        MoveMouseTo(saved);
    }
    return sent;
}

int32_t NormalizedAbsolute(int32_t value, int32_t extent) {
    if (extent <= 1) return 0;
    const double normalized = std::trunc(65535.0 / (extent - 1) * value);
    // Far off-screen points on a tiny screen must not overflow the conversion.
    return static_cast<int32_t>(std::clamp(normalized, double{INT32_MIN}, double{INT32_MAX}));
}

bool MoveMouseTo(Point screen) {
    platform::InputDevice* const input = platform::Current().input;
    if (input == nullptr) return false;
    return input->SendMouse(AbsoluteInputAt(*input, screen, 0));
}

Point WindowToScreen(platform::WindowHandle window, Point& point) {
    const platform::WindowSystem* const windows = platform::Current().windows;
    Rect bounds;
    if (windows != nullptr && windows->WindowRect(window, bounds)) {
        point = {point.x + bounds.left, point.y + bounds.top};
    }
    return point;
}

bool IsPointInWindow(platform::WindowHandle window, int32_t x, int32_t y) {
    const platform::WindowSystem* const windows = platform::Current().windows;
    Rect bounds;
    if (windows == nullptr || !windows->WindowRect(window, bounds)) return false;
    const int64_t width = int64_t{bounds.right} - bounds.left;
    const int64_t height = int64_t{bounds.bottom} - bounds.top;
    return x >= 0 && x <= width && y >= 0 && y <= height;
}

bool IsUserButtonDown(bool secondary) {
    platform::InputDevice* const input = platform::Current().input;
    if (input == nullptr) return false;
    const bool rightButton = input->ButtonsSwapped() != secondary;
    const int32_t key = rightButton ? platform::kVkRightButton : platform::kVkLeftButton;
    return input->AsyncKeyState(key) < 0;  // the most significant bit
}

}  // namespace solvane
