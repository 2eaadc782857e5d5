#include "platform/win32/win32_clock.h"

#include "platform/win32/windows_api.h"

namespace solvane::platform::win32 {

uint32_t Win32Clock::TickCount() const {
    return GetTickCount();
}

void Win32Clock::Sleep(uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

void Win32Clock::PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Swallowing it here would leave the program running after it was told to end.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace solvane::platform::win32
