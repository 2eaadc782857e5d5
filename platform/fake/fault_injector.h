#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input_device.h"
#include "platform/platform.h"
#include "platform/screen_capture.h"
#include "platform/window_system.h"

namespace solvane::platform {

// The services a program asks of the window system, the screen and the input device, one value
// per call, with mouse inputs told apart by what they do.
enum class ServiceCall {
    TopLevelWindows,
    Descendants,
    Exists,
    IsVisible,
    IsMinimized,
    ClassName,
    Title,
    FindTopLevelWindow,
    WindowRect,
    DesktopWindow,
    WindowFromPoint,
    Parent,
    ForegroundWindow,
    SetForegroundWindow,
    ResizeWindow,
    Capture,
    MouseMove,
    MousePress,
    MouseRelease,
    Key,
    CursorPosition,
    KeyState,
    InputQuery,  // swapped buttons, screen sizes
};

// Stands between the program and a set of services and hands every call to a hook before it
// passes it on, numbered from 0 in the order they come. The hook is where a test makes the world
// change at an exact moment (a window closes just before a capture, moves between the move and
// the press of a click); it acts on the real services behind, whose own calls it does not see.
class FaultInjector : public WindowSystem, public ScreenCapture, public InputDevice {
  public:
    using Hook = std::function<void(ServiceCall call, int64_t index)>;

    // inner must provide windows, capture and input, and outlive the injector.
    explicit FaultInjector(const Services& inner) : inner_(inner) {}

    void SetHook(Hook hook) { hook_ = std::move(hook); }
    // Calls seen so far.
    int64_t Calls() const { return calls_; }
    // The inner services with this injector in place of windows, capture and input.
    Services AsServices();

    // WindowSystem.
    std::vector<WindowHandle> TopLevelWindows() const override;
    std::vector<WindowHandle> Descendants(WindowHandle window) const override;
    bool Exists(WindowHandle window) const override;
    bool IsVisible(WindowHandle window) const override;
    bool IsMinimized(WindowHandle window) const override;
    std::string ClassName(WindowHandle window) const override;
    std::string Title(WindowHandle window) const override;
    WindowHandle FindTopLevelWindow(const std::string& className,
                                    const std::string& title) const override;
    bool WindowRect(WindowHandle window, Rect& out) const override;
    WindowHandle DesktopWindow() const override;
    WindowHandle WindowFromPoint(Point screen) const override;
    WindowHandle Parent(WindowHandle window) const override;
    WindowHandle ForegroundWindow() const override;
    bool SetForegroundWindow(WindowHandle window) override;
    bool ResizeWindow(WindowHandle window, int32_t width, int32_t height) override;

    // ScreenCapture.
    bool CaptureWindowRect(WindowHandle window, const Rect& rect, Image& out) override;
    bool CaptureWindowRects(WindowHandle window, const Rect& frame, std::span<const Rect> parts,
                            Image& out) override;
    void DisplayChanged() override { inner_.capture->DisplayChanged(); }

    // InputDevice.
    bool SendMouse(const MouseInput& input) override;
    bool SendKey(const KeyInput& input) override;
    bool CursorPosition(Point& out) const override;
    int16_t AsyncKeyState(int32_t virtualKey) override;
    bool ButtonsSwapped() const override;
    int32_t ScreenWidth() const override;
    int32_t ScreenHeight() const override;
    Rect VirtualScreen() const override;

  private:
    void Note(ServiceCall call) const;

    Services inner_;
    Hook hook_;
    mutable int64_t calls_ = 0;
};

}  // namespace solvane::platform
