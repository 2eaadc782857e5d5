#include "platform/fake/fake_input.h"

#include <algorithm>
#include <limits>

namespace solvane::platform {

namespace {

bool ValidKey(int32_t virtualKey) {
    return virtualKey >= 0 && virtualKey < 256;
}

}  // namespace

FakeInput::FakeInput(FakeDesktop& desktop, const Clock* clock) : desktop_(desktop), clock_(clock) {}

int32_t FakeInput::DenormalizedAbsolute(int32_t value, int32_t extent) {
    if (extent <= 0) return 0;
    const int64_t pixel = int64_t{value} * extent / 65536;
    return static_cast<int32_t>(std::clamp<int64_t>(pixel, 0, extent - 1));
}

bool FakeInput::SendMouse(const MouseInput& input) {
    if (refuse_) return false;
    if (lateMotion_ && lateMotion_->due) {
        cursor_ = lateMotion_->to;
        lateMotion_.reset();
    }
    MoveCursor(input);
    if (lateMotion_ && (input.flags & mouse_flags::kMove) != 0) lateMotion_->due = true;
    UpdateButtons(input.flags);
    Record(RecordedInput::Kind::Mouse, input, {});
    desktop_.DeliverMouse(input, cursor_);
    return true;
}

bool FakeInput::SendKey(const KeyInput& input) {
    if (refuse_) return false;
    SetKeyDown(input.virtualKey, (input.flags & kKeyUpFlag) == 0);
    Record(RecordedInput::Kind::Key, {}, input);
    desktop_.DeliverKey(input);
    return true;
}

bool FakeInput::CursorPosition(Point& out) const {
    out = cursor_;
    return true;
}

int16_t FakeInput::AsyncKeyState(int32_t virtualKey) {
    return ValidKey(virtualKey) && down_[static_cast<size_t>(virtualKey)]
               ? std::numeric_limits<int16_t>::min()
               : int16_t{0};
}

void FakeInput::SetKeyDown(int32_t virtualKey, bool down) {
    if (ValidKey(virtualKey)) down_[static_cast<size_t>(virtualKey)] = down;
}

void FakeInput::MoveCursor(const MouseInput& input) {
    if ((input.flags & mouse_flags::kMove) == 0) return;
    const int32_t w = desktop_.Width();
    const int32_t h = desktop_.Height();
    if ((input.flags & mouse_flags::kAbsolute) != 0 &&
        (input.flags & mouse_flags::kVirtualDesk) != 0) {
        const Rect& v = VirtualScreenRect();
        cursor_ = {v.left + DenormalizedAbsolute(input.dx, v.right - v.left),
                   v.top + DenormalizedAbsolute(input.dy, v.bottom - v.top)};
        return;
    }
    if ((input.flags & mouse_flags::kAbsolute) != 0) {
        cursor_ = {DenormalizedAbsolute(input.dx, w), DenormalizedAbsolute(input.dy, h)};
        return;
    }
    // Relative moves without pointer acceleration.
    cursor_.x = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{cursor_.x} + input.dx, 0, std::max(w - 1, 0)));
    cursor_.y = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{cursor_.y} + input.dy, 0, std::max(h - 1, 0)));
}

const Rect& FakeInput::VirtualScreenRect() const {
    if (!virtualScreen_) virtualScreen_ = Rect{0, 0, desktop_.Width(), desktop_.Height()};
    return *virtualScreen_;
}

void FakeInput::UpdateButtons(uint32_t flags) {
    // The flags name physical buttons, and so does the asynchronous key state.
    struct Button {
        uint32_t down;
        uint32_t up;
        int32_t key;
    };
    constexpr Button kButtons[] = {
        {mouse_flags::kLeftDown, mouse_flags::kLeftUp, kVkLeftButton},
        {mouse_flags::kRightDown, mouse_flags::kRightUp, kVkRightButton},
        {mouse_flags::kMiddleDown, mouse_flags::kMiddleUp, kVkMiddleButton},
    };
    for (const Button& b : kButtons) {
        if ((flags & b.down) != 0) SetKeyDown(b.key, true);
        if ((flags & b.up) != 0) SetKeyDown(b.key, false);
    }
}

void FakeInput::Record(RecordedInput::Kind kind, const MouseInput& mouse, const KeyInput& key) {
    const uint32_t tick = clock_ != nullptr ? clock_->TickCount() : 0;
    log_.push_back({kind, mouse, key, cursor_, tick});
}

}  // namespace solvane::platform
