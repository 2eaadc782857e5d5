#include "corvala/win32/help_window.h"

#include "corvala/bug_report_text.h"
#include "corvala/win32/control_ids.h"
#include "corvala/win32/library_module.h"
#include "corvala/win32/text_files.h"
#include "ui/top_level_window.h"

namespace solvane::corvala {

namespace {

using ui::BringToFront;
using ui::CentredOnWorkArea;
using ui::Scaled;

constexpr wchar_t kHelpFileName[] = L"Solvane-Help.txt";
constexpr int kHelpTextResource = 101;  // corvala.rc
constexpr int kHelpDialog = 200;        // corvala.rc
constexpr std::size_t kMaxHelpBytes = 1 << 20;

// The one open instructions window; null when there is none.
HWND openHelpWindow = nullptr;

std::string CompiledInHelpText() {
    HMODULE module = ThisModule();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(kHelpTextResource), MAKEINTRESOURCEW(10));
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return {};
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

void LayOut(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    const int margin = Scaled(6);
    MoveWindow(GetDlgItem(dialog, kHelpTextId), margin, margin, client.right - 2 * margin,
               client.bottom - 2 * margin, TRUE);
}

void Initialise(HWND dialog) {
    const HWND text = GetDlgItem(dialog, kHelpTextId);
    SetWindowTextW(text, Wide(WithLineEnds(HelpText(), "\r\n")).c_str());
    const RECT place = CentredOnWorkArea(Scaled(660), Scaled(640));
    SetWindowPos(dialog, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER);
    LayOut(dialog);
    SetFocus(text);
    SendMessageW(text, EM_SETSEL, 0, 0);
}

INT_PTR CALLBACK HelpProcedure(HWND dialog, UINT message, WPARAM, LPARAM) noexcept {
    try {
        switch (message) {
            case WM_INITDIALOG:
                Initialise(dialog);
                return FALSE;  // the focus is set
            case WM_SIZE:
                LayOut(dialog);
                return TRUE;
            case WM_CLOSE:
                DestroyWindow(dialog);
                return TRUE;
            case WM_NCDESTROY:
                if (openHelpWindow == dialog) openHelpWindow = nullptr;
                return FALSE;
            default:
                return FALSE;
        }
    } catch (...) {
        // A failure inside a handler (out of memory, say) must not unwind into the system.
        return FALSE;
    }
}

}  // namespace

std::string HelpText() {
    for (const std::wstring& folder : {ProgramFolder(), LibraryFolder()}) {
        if (folder.empty()) continue;
        if (auto text = ReadTextFile(folder + kHelpFileName, kMaxHelpBytes)) return *text;
    }
    return CompiledInHelpText();
}

void ShowHelpWindow() {
    if (openHelpWindow != nullptr && IsWindow(openHelpWindow)) {
        BringToFront(openHelpWindow);
        return;
    }
    PinThisModule();
    openHelpWindow = CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(kHelpDialog),
                                        FindProgramMainWindow(), &HelpProcedure, 0);
    if (openHelpWindow == nullptr) return;
    ShowWindow(openHelpWindow, SW_SHOW);
    SetForegroundWindow(openHelpWindow);
}

}  // namespace solvane::corvala
