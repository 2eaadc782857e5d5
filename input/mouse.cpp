#include "input/mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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

// True when the system took both inputs. The release is sent even after a refused press, so a
// button is never left down.
bool PressAndRelease(platform::InputDevice& input, const ButtonFlags& button) {
    const bool pressed = input.SendMouse({0, 0, button.down});
    SleepFor(static_cast<uint32_t>(8 + NextRandom() % 8));
    const bool released = input.SendMouse({0, 0, button.up});
    return pressed && released;
}

bool OnPrimaryScreen(const platform::InputDevice& input, Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < input.ScreenWidth() && p.y < input.ScreenHeight();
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

// Checked again right before every press: since the window was looked at, it may have closed,
// moved, been minimised or covered, the cursor may not have reached the point (a refused or
// clipped move), and the user may have pressed the button. A press is only sent where the cursor
// stands, within a pixel of the drawn point, on the window itself.
bool ReadyToPress(const platform::Services& services, platform::WindowHandle window, Point screen,
                  const ButtonFlags& button) {
    if (HeldByUser(*services.input, button)) return false;
    Point cursor = screen;
    for (int32_t waits = 0; services.input->CursorPosition(cursor) && !Near(cursor, screen);
         ++waits) {
        if (waits == kCursorArrivalWaits) return false;
        SleepFor(1);
    }
    const platform::WindowHandle shown = services.windows->WindowFromPoint(cursor);
    return TopLevelOf(*services.windows, shown) == TopLevelOf(*services.windows, window);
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
    const int32_t x = RandomBetween(rect.left, rect.right);
    const int32_t y = RandomBetween(rect.top, rect.bottom);
    if (!services.windows->Exists(window) || HeldByUser(input, physical)) return false;

    Point saved;
    const bool restore = restoreCursor && input.CursorPosition(saved);
    Point target{x, y};
    const Point screen = WindowToScreen(window, target);
    bool sent = MoveMouseTo(screen);
    SleepFor(pressDelayMs);
    sent = ReadyToPress(services, window, screen, physical) && PressAndRelease(input, physical) &&
           sent;
    if (doubleClick && sent) {
        SleepFor(10);
        sent = ReadyToPress(services, window, screen, physical) && PressAndRelease(input, physical);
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
    const Rect all = input->VirtualScreen();
    const bool oneScreen = all == Rect{0, 0, input->ScreenWidth(), input->ScreenHeight()};
    if (oneScreen || OnPrimaryScreen(*input, screen)) {
        return input->SendMouse({NormalizedAbsolute(screen.x, input->ScreenWidth()),
                                 NormalizedAbsolute(screen.y, input->ScreenHeight()),
                                 flags::kMove | flags::kAbsolute});
    }
    // Primary-screen coordinates cannot name a point on another monitor: they would be clamped
    // to the primary screen's edge and the click would land in the wrong place.
    return input->SendMouse({NormalizedAbsolute(screen.x - all.left, all.right - all.left),
                             NormalizedAbsolute(screen.y - all.top, all.bottom - all.top),
                             flags::kMove | flags::kAbsolute | flags::kVirtualDesk});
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
