#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/input_device.h"

namespace solvane::platform {

// One input as the simulated system received it.
struct RecordedInput {
    enum class Kind { Mouse, Key };
    Kind kind = Kind::Mouse;
    MouseInput mouse;   // when kind is Mouse
    KeyInput key;       // when kind is Key
    Point cursor;       // the cursor position in screen pixels after the input
    uint32_t tick = 0;  // the clock's tick count when it arrived (0 without a clock)
};

// Synthetic input on the simulated desktop: every input is logged in order, moves the cursor as
// the system would, updates the button and key state, and reaches the desktop's windows.
class FakeInput : public InputDevice {
  public:
    // The cursor starts in the screen's top-left corner; clock may be null.
    explicit FakeInput(FakeDesktop& desktop, const Clock* clock = nullptr);

    bool SendMouse(const MouseInput& input) override;
    bool SendKey(const KeyInput& input) override;
    bool CursorPosition(Point& out) const override;
    int16_t AsyncKeyState(int32_t virtualKey) override;
    bool ButtonsSwapped() const override { return swapped_; }
    int32_t ScreenWidth() const override { return desktop_.Width(); }
    int32_t ScreenHeight() const override { return desktop_.Height(); }
    Rect VirtualScreen() const override { return VirtualScreenRect(); }

    // Test controls: where the user left the cursor, the system's button swap, a key or
    // physical button the user holds down (virtual-key code 0 to 255).
    void SetCursor(Point screen) { cursor_ = screen; }
    void SetButtonsSwapped(bool swapped) { swapped_ = swapped; }
    void SetKeyDown(int32_t virtualKey, bool down);
    // A pointer motion to this screen point that the system delivers late: it arrives after the
    // next move input has been taken (and the cursor seen there), right before the input that
    // follows, as a Wine virtual desktop replays the warps of earlier moves.
    void DeliverLateMotion(Point screen) { lateMotion_ = LateMotion{screen, false}; }
    // Makes every send fail from now on, as input blocked by the system does.
    void RefuseInput(bool refuse) { refuse_ = refuse; }
    // More monitors: the virtual screen that holds them all, around the primary screen (which
    // stays the desktop). Only the cursor knows them; windows and captures stay on the primary.
    void SetVirtualScreen(const Rect& all) { virtualScreen_ = all; }

    const std::vector<RecordedInput>& Log() const { return log_; }
    // Gives up the storage too, so that a long run keeps no trace of its earlier hours.
    void ClearLog() { std::vector<RecordedInput>().swap(log_); }

    // The screen pixel an absolute coordinate lands on, mapped as the system maps it: the
    // 65536 steps spread evenly over the extent and truncated, then kept on the screen.
    static int32_t DenormalizedAbsolute(int32_t value, int32_t extent);

  private:
    void MoveCursor(const MouseInput& input);
    const Rect& VirtualScreenRect() const;
    void UpdateButtons(uint32_t flags);
    void Record(RecordedInput::Kind kind, const MouseInput& mouse, const KeyInput& key);

    FakeDesktop& desktop_;
    const Clock* clock_;
    Point cursor_;
    bool swapped_ = false;
    bool refuse_ = false;
    mutable std::optional<Rect> virtualScreen_;
    struct LateMotion {
        Point to;
        bool due;  // a move has been taken since it was queued
    };
    std::optional<LateMotion> lateMotion_;
    std::array<bool, 256> down_{};
    std::vector<RecordedInput> log_;
};

}  // namespace solvane::platform
