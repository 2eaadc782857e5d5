#include "platform/win32/dialog_remote.h"

#include "platform/win32/gdi_handles.h"

namespace solvane::platform::win32 {

namespace {

struct TitleSearch {
    const std::string* title = nullptr;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM target) noexcept {
    auto* search = reinterpret_cast<TitleSearch*>(target);
    if (!IsWindowVisible(window)) return TRUE;
    char text[512] = {};
    const int length = GetWindowTextA(window, text, static_cast<int>(sizeof(text)));
    if (length <= 0 || static_cast<size_t>(length) != search->title->size() ||
        search->title->compare(0, search->title->size(), text, static_cast<size_t>(length)) != 0) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

}  // namespace

WindowHandle FindWindowByTitle(const std::string& title) {
    TitleSearch search{&title, nullptr};
    EnumWindows(&MatchTitle, reinterpret_cast<LPARAM>(&search));
    return ToHandle(search.found);
}

bool PressDialogButton(WindowHandle dialog, int32_t itemId, uint32_t timeoutMs) {
    const HWND hwnd = ToHwnd(dialog);
    if (hwnd == nullptr || !IsWindow(hwnd)) return false;
    const HWND item = GetDlgItem(hwnd, itemId);
    if (item == nullptr) return false;
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(item, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

std::optional<std::string> QueryAtomText(WindowHandle window, const std::wstring& messageName,
                                         int32_t index, uint32_t timeoutMs) {
    const HWND hwnd = ToHwnd(window);
    if (hwnd == nullptr || !IsWindow(hwnd)) return std::nullopt;
    const UINT message = RegisterWindowMessageW(messageName.c_str());
    DWORD_PTR answer = 0;
    if (message == 0 || SendMessageTimeoutW(hwnd, message, static_cast<WPARAM>(index), 0,
                                            SMTO_ABORTIFHUNG, timeoutMs, &answer) == 0) {
        return std::nullopt;
    }
    const auto atom = static_cast<ATOM>(answer);
    if (atom == 0) return std::string();
    char text[256] = {};
    const UINT length = GlobalGetAtomNameA(atom, text, static_cast<int>(sizeof(text)));
    GlobalDeleteAtom(atom);
    return std::string(text, length);
}

}  // namespace solvane::platform::win32
