#include "platform/win32/dialog_remote.h"

#include "platform/win32/gdi_handles.h"
#include "platform/win32/utf16.h"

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

namespace {

HWND ItemOf(WindowHandle dialog, int32_t itemId) {
    const HWND hwnd = ToHwnd(dialog);
    if (hwnd == nullptr || !IsWindow(hwnd)) return nullptr;
    return GetDlgItem(hwnd, itemId);
}

// Sends a message that needs no pointer across processes, or one the system carries across.
std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           uint32_t timeoutMs) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, timeoutMs,
                            &answer) == 0) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(answer);
}

}  // namespace

bool PostCommand(WindowHandle window, int32_t id) {
    const HWND hwnd = ToHwnd(window);
    return hwnd != nullptr && PostMessageW(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0) != 0;
}

std::optional<intptr_t> SendTextCommand(WindowHandle window, uintptr_t tag, const std::string& text,
                                        uint32_t timeoutMs) {
    const HWND hwnd = ToHwnd(window);
    if (hwnd == nullptr || !IsWindow(hwnd)) return std::nullopt;
    COPYDATASTRUCT data{};
    data.dwData = tag;
    data.cbData = static_cast<DWORD>(text.size());
    data.lpData = const_cast<char*>(text.data());
    return Ask(hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), timeoutMs);
}

std::optional<std::string> DialogItemText(WindowHandle dialog, int32_t itemId, uint32_t timeoutMs) {
    const HWND item = ItemOf(dialog, itemId);
    if (item == nullptr) return std::nullopt;
    const std::optional<LRESULT> length = Ask(item, WM_GETTEXTLENGTH, 0, 0, timeoutMs);
    if (!length) return std::nullopt;
    std::wstring text(static_cast<size_t>(*length) + 1, L'\0');
    const std::optional<LRESULT> copied =
        Ask(item, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), timeoutMs);
    if (!copied) return std::nullopt;
    text.resize(static_cast<size_t>(*copied));
    return Utf8(text);
}

std::optional<std::vector<std::string>> ListBoxLines(WindowHandle dialog, int32_t itemId,
                                                     uint32_t timeoutMs) {
    const HWND item = ItemOf(dialog, itemId);
    if (item == nullptr) return std::nullopt;
    const std::optional<LRESULT> count = Ask(item, LB_GETCOUNT, 0, 0, timeoutMs);
    if (!count || *count < 0) return std::nullopt;
    std::vector<std::string> lines;
    for (LRESULT i = 0; i < *count; ++i) {
        const std::optional<LRESULT> length =
            Ask(item, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0, timeoutMs);
        if (!length || *length < 0) return std::nullopt;
        std::wstring text(static_cast<size_t>(*length) + 1, L'\0');
        const std::optional<LRESULT> copied = Ask(item, LB_GETTEXT, static_cast<WPARAM>(i),
                                                  reinterpret_cast<LPARAM>(text.data()), timeoutMs);
        if (!copied || *copied < 0) return std::nullopt;
        text.resize(static_cast<size_t>(*copied));
        lines.push_back(Utf8(text));
    }
    return lines;
}

bool ChooseListItem(WindowHandle dialog, int32_t itemId, int32_t index, uint32_t timeoutMs) {
    const HWND item = ItemOf(dialog, itemId);
    if (item == nullptr) return false;
    const std::optional<LRESULT> chosen =
        Ask(item, CB_SETCURSEL, static_cast<WPARAM>(index), 0, timeoutMs);
    if (!chosen || *chosen != index) return false;
    return Ask(GetParent(item), WM_COMMAND, MAKEWPARAM(itemId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(item), timeoutMs)
        .has_value();
}

std::optional<ItemState> DialogItemState(WindowHandle dialog, int32_t itemId) {
    const HWND item = ItemOf(dialog, itemId);
    if (item == nullptr) return std::nullopt;
    ItemState state;
    state.enabled = IsWindowEnabled(item) != FALSE;
    const std::optional<LRESULT> check = Ask(item, BM_GETCHECK, 0, 0, 5000);
    state.checked = check && *check == BST_CHECKED;
    return state;
}

}  // namespace solvane::platform::win32
