#include "platform/fake/fault_injector.h"

namespace solvane::platform {

namespace {

constexpr uint32_t kPressFlags =
    mouse_flags::kLeftDown | mouse_flags::kRightDown | mouse_flags::kMiddleDown;
constexpr uint32_t kReleaseFlags =
    mouse_flags::kLeftUp | mouse_flags::kRightUp | mouse_flags::kMiddleUp;

ServiceCall MouseCallOf(const MouseInput& input) {
    if ((input.flags & kPressFlags) != 0) return ServiceCall::MousePress;
    if ((input.flags & kReleaseFlags) != 0) return ServiceCall::MouseRelease;
    return ServiceCall::MouseMove;
}

}  // namespace

Services FaultInjector::AsServices() {
    Services services = inner_;
    services.windows = this;
    services.capture = this;
    services.input = this;
    return services;
}

void FaultInjector::Note(ServiceCall call) const {
    const int64_t index = calls_++;
    if (hook_) hook_(call, index);
}

std::vector<WindowHandle> FaultInjector::TopLevelWindows() const {
    Note(ServiceCall::TopLevelWindows);
    return inner_.windows->TopLevelWindows();
}

std::vector<WindowHandle> FaultInjector::Descendants(WindowHandle window) const {
    Note(ServiceCall::Descendants);
    return inner_.windows->Descendants(window);
}

bool FaultInjector::Exists(WindowHandle window) const {
    Note(ServiceCall::Exists);
    return inner_.windows->Exists(window);
}

bool FaultInjector::IsVisible(WindowHandle window) const {
    Note(ServiceCall::IsVisible);
    return inner_.windows->IsVisible(window);
}

bool FaultInjector::IsMinimized(WindowHandle window) const {
    Note(ServiceCall::IsMinimized);
    return inner_.windows->IsMinimized(window);
}

std::string FaultInjector::ClassName(WindowHandle window) const {
    Note(ServiceCall::ClassName);
    return inner_.windows->ClassName(window);
}

std::string FaultInjector::Title(WindowHandle window) const {
    Note(ServiceCall::Title);
    return inner_.windows->Title(window);
}

WindowHandle FaultInjector::FindTopLevelWindow(const std::string& className,
                                               const std::string& title) const {
    Note(ServiceCall::FindTopLevelWindow);
    return inner_.windows->FindTopLevelWindow(className, title);
}

bool FaultInjector::WindowRect(WindowHandle window, Rect& out) const {
    Note(ServiceCall::WindowRect);
    return inner_.windows->WindowRect(window, out);
}

WindowHandle FaultInjector::DesktopWindow() const {
    Note(ServiceCall::DesktopWindow);
    return inner_.windows->DesktopWindow();
}

WindowHandle FaultInjector::WindowFromPoint(Point screen) const {
    Note(ServiceCall::WindowFromPoint);
    return inner_.windows->WindowFromPoint(screen);
}

WindowHandle FaultInjector::Parent(WindowHandle window) const {
    Note(ServiceCall::Parent);
    return inner_.windows->Parent(window);
}

WindowHandle FaultInjector::ForegroundWindow() const {
    Note(ServiceCall::ForegroundWindow);
    return inner_.windows->ForegroundWindow();
}

bool FaultInjector::SetForegroundWindow(WindowHandle window) {
    Note(ServiceCall::SetForegroundWindow);
    return inner_.windows->SetForegroundWindow(window);
}

bool FaultInjector::ResizeWindow(WindowHandle window, int32_t width, int32_t height) {
    Note(ServiceCall::ResizeWindow);
    return inner_.windows->ResizeWindow(window, width, height);
}

bool FaultInjector::CaptureWindowRect(WindowHandle window, const Rect& rect, Image& out) {
    Note(ServiceCall::Capture);
    return inner_.capture->CaptureWindowRect(window, rect, out);
}

bool FaultInjector::CaptureWindowRects(WindowHandle window, const Rect& frame,
                                       std::span<const Rect> parts, Image& out) {
    Note(ServiceCall::Capture);
    return inner_.capture->CaptureWindowRects(window, frame, parts, out);
}

bool FaultInjector::SendMouse(const MouseInput& input) {
    Note(MouseCallOf(input));
    return inner_.input->SendMouse(input);
}

bool FaultInjector::SendKey(const KeyInput& input) {
    Note(ServiceCall::Key);
    return inner_.input->SendKey(input);
}

bool FaultInjector::CursorPosition(Point& out) const {
    Note(ServiceCall::CursorPosition);
    return inner_.input->CursorPosition(out);
}

int16_t FaultInjector::AsyncKeyState(int32_t virtualKey) {
    Note(ServiceCall::KeyState);
    return inner_.input->AsyncKeyState(virtualKey);
}

bool FaultInjector::ButtonsSwapped() const {
    Note(ServiceCall::InputQuery);
    return inner_.input->ButtonsSwapped();
}

int32_t FaultInjector::ScreenWidth() const {
    Note(ServiceCall::InputQuery);
    return inner_.input->ScreenWidth();
}

int32_t FaultInjector::ScreenHeight() const {
    Note(ServiceCall::InputQuery);
    return inner_.input->ScreenHeight();
}

Rect FaultInjector::VirtualScreen() const {
    Note(ServiceCall::InputQuery);
    return inner_.input->VirtualScreen();
}

}  // namespace solvane::platform
