#include "ui/dialog_keyboard.h"

#include <algorithm>
#include <vector>

namespace solvane::ui {

namespace {

// The windows of this thread that take dialog keys, and the one hook that serves them.
struct KeyboardWindows {
    std::vector<HWND> windows;
    HHOOK hook = nullptr;
};

KeyboardWindows& Registered() {
    thread_local KeyboardWindows registered;
    return registered;
}

bool IsKeyboardMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// The registered window that message's window is, or lies in; null for none.
HWND RegisteredOwner(HWND target) {
    for (const HWND window : Registered().windows) {
        if (target == window || IsChild(window, target)) return window;
    }
    return nullptr;
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM lParam) noexcept {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && removal == PM_REMOVE && message != nullptr &&
        IsKeyboardMessage(message->message)) {
        const HWND owner = RegisteredOwner(message->hwnd);
        // Handled here, the loop must not translate and dispatch it again: it becomes a no-op.
        if (owner != nullptr && IsDialogMessageW(owner, message)) message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

DialogKeyboard::DialogKeyboard(HWND window) : window_(window) {
    if (window_ == nullptr) return;
    KeyboardWindows& registered = Registered();
    registered.windows.push_back(window_);
    if (registered.hook == nullptr) {
        registered.hook =
            SetWindowsHookExW(WH_GETMESSAGE, &GetMessageHook, nullptr, GetCurrentThreadId());
    }
}

DialogKeyboard::~DialogKeyboard() {
    if (window_ == nullptr) return;
    KeyboardWindows& registered = Registered();
    std::erase(registered.windows, window_);
    if (registered.windows.empty() && registered.hook != nullptr) {
        UnhookWindowsHookEx(registered.hook);
        registered.hook = nullptr;
    }
}

}  // namespace solvane::ui
