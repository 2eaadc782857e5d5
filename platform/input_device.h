#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "platform/platform.h"

namespace solvane::platform {

// Flags of a synthetic mouse input, with the values the system gives them.
namespace mouse_flags {
inline constexpr uint32_t kMove = 0x0001;
inline constexpr uint32_t kLeftDown = 0x0002;
inline constexpr uint32_t kLeftUp = 0x0004;
inline constexpr uint32_t kRightDown = 0x0008;
inline constexpr uint32_t kRightUp = 0x0010;
inline constexpr uint32_t kMiddleDown = 0x0020;
inline constexpr uint32_t kMiddleUp = 0x0040;
inline constexpr uint32_t kAbsolute = 0x8000;
// With kAbsolute: dx and dy span the virtual screen (every monitor), not the primary one.
inline constexpr uint32_t kVirtualDesk = 0x4000;
}  // namespace mouse_flags

// Keyboard input flag: the key is released.
inline constexpr uint32_t kKeyUpFlag = 0x0002;

// Virtual-key codes used by the program.
inline constexpr int32_t kVkLeftButton = 0x01;
inline constexpr int32_t kVkRightButton = 0x02;
inline constexpr int32_t kVkMiddleButton = 0x04;
inline constexpr int32_t kVkControl = 0x11;
inline constexpr int32_t kVkDigit0 = 0x30;

// One synthetic mouse input: wheel data, time stamp and extra information are always 0. With
// kAbsolute, dx and dy are normalised to 0..65535 over the primary screen.
struct MouseInput {
    int32_t dx = 0;
    int32_t dy = 0;
    uint32_t flags = 0;
    friend bool operator==(const MouseInput&, const MouseInput&) = default;
};

// One synthetic keyboard input by virtual key, without scan code.
struct KeyInput {
    uint16_t virtualKey = 0;
    uint32_t flags = 0;
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

// Synthetic mouse and keyboard input and what the system knows about the mouse.
class InputDevice {
  public:
    virtual ~InputDevice() = default;

    // Sends one mouse input by itself (a batch of one); false when the system did not take it.
    virtual bool SendMouse(const MouseInput& input) = 0;
    // Sends one keyboard input by itself; false when the system did not take it.
    virtual bool SendKey(const KeyInput& input) = 0;
    // The cursor position in screen coordinates; false when it cannot be read.
    virtual bool CursorPosition(Point& out) const = 0;
    // GetAsyncKeyState: the most significant bit is set while the key or physical button is down.
    virtual int16_t AsyncKeyState(int32_t virtualKey) = 0;
    // True when the user has swapped the primary and secondary mouse buttons.
    virtual bool ButtonsSwapped() const = 0;
    // The primary screen's size in pixels, the frame of absolute mouse coordinates.
    virtual int32_t ScreenWidth() const = 0;
    virtual int32_t ScreenHeight() const = 0;
    // The virtual screen (every monitor) in screen coordinates, right and bottom exclusive; the
    // primary screen where there is only one.
    virtual Rect VirtualScreen() const { return {0, 0, ScreenWidth(), ScreenHeight()}; }
};

}  // namespace solvane::platform
