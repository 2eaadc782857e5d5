#pragma once

// Real windows for the Win32 layer's tests: a top-level or child window of a test class that
// paints a given picture and records the mouse and key messages it receives.

#include "platform/win32/windows_api.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/image.h"
#include "platform/platform.h"

namespace solvane::testing_win32 {

struct ReceivedMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    POINT client{};         // mouse messages: where, in client coordinates
    bool ctrlDown = false;  // key messages: Ctrl was held
};

class TestWindow {
  public:
    // A shown top-level popup (no frame, so the window and client rectangles agree) at (x, y).
    TestWindow(const std::string& title, int x, int y, int width, int height);
    // A shown child of parent at (x, y) of its client area.
    TestWindow(HWND parent, const std::string& title, int x, int y, int width, int height);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Hwnd() const { return hwnd_; }
    platform::WindowHandle Handle() const;
    // Paints this picture (top-left at the client origin) from now on, and repaints at once.
    void Show(const Image& picture);
    // Destroys the window now, as a closing program would.
    void Destroy();

    const std::vector<ReceivedMessage>& Received() const { return received_; }

  private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    HWND hwnd_ = nullptr;
    Image picture_;
    std::vector<ReceivedMessage> received_;
};

// Dispatches this thread's messages until the condition holds or the time is up; the condition's
// last answer.
template <typename Condition>
bool PumpUntil(Condition condition, DWORD timeoutMs = 3000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return condition();
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
    return true;
}

// A picture whose every pixel differs from its neighbours, so a shifted or scaled capture shows.
Image PatternPicture(int32_t width, int32_t height);

}  // namespace solvane::testing_win32
