#include "platform/win32/win32_desktop.h"

#include "platform/win32/windows_api.h"

#include "platform/win32/gdi_handles.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_input_device.h"
#include "platform/win32/win32_resources.h"
#include "platform/win32/win32_screen_capture.h"
#include "platform/win32/win32_window_system.h"

namespace solvane::platform::win32 {

struct Win32Desktop::Parts {
    Win32ScreenCapture capture;
    Win32Resources resources;
    Win32WindowSystem windows;
    Win32InputDevice input;
    Win32Clock clock;
    Win32Drawing drawing;
};

Win32Desktop::Win32Desktop() : parts_(std::make_unique<Parts>()) {}

Win32Desktop::~Win32Desktop() = default;

Services Win32Desktop::AsServices(ProfileFile* profile) {
    return {.capture = &parts_->capture,
            .resources = &parts_->resources,
            .windows = &parts_->windows,
            .input = &parts_->input,
            .clock = &parts_->clock,
            .profile = profile,
            .drawing = &parts_->drawing};
}

int32_t Win32Desktop::CaptureSurfacesMade() const {
    return parts_->capture.SurfacesMade();
}

WindowHandle ConsoleWindow() {
    return ToHandle(GetConsoleWindow());
}

GuiObjectCounts CurrentGuiObjectCounts() {
    const HANDLE process = GetCurrentProcess();
    return {GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS)};
}

}  // namespace solvane::platform::win32
