#include "corvala/win32/report_window.h"

#include <commdlg.h>

#include <cstring>
#include <memory>
#include <string>

#include "corvala/bug_report_text.h"
#include "corvala/corvala.h"
#include "corvala/win32/control_ids.h"
#include "corvala/win32/library_module.h"
#include "corvala/win32/report_facts.h"
#include "corvala/win32/text_files.h"
#include "ui/top_level_window.h"

namespace solvane::corvala {

namespace {

using ui::BringToFront;
using ui::Scaled;

// The user may write at length, but not without end.
constexpr int kMaxUserWordsChars = 64 * 1024;

// Global memory for the clipboard: freed unless the clipboard took it.
class GlobalBlock {
  public:
    explicit GlobalBlock(std::size_t bytes) : memory_(GlobalAlloc(GMEM_MOVEABLE, bytes)) {}
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock() {
        if (memory_ != nullptr) GlobalFree(memory_);
    }
    // Copies the bytes in; false when there is no memory.
    bool Fill(const void* bytes, std::size_t size) {
        void* target = memory_ != nullptr ? GlobalLock(memory_) : nullptr;
        if (target == nullptr) return false;
        std::memcpy(target, bytes, size);
        GlobalUnlock(memory_);
        return true;
    }
    // Hands the memory to the clipboard, which owns it from then on.
    bool PutOnClipboard(UINT format) {
        if (memory_ == nullptr || SetClipboardData(format, memory_) == nullptr) return false;
        memory_ = nullptr;
        return true;
    }

  private:
    HGLOBAL memory_;
};

class OpenClipboardSession {
  public:
    explicit OpenClipboardSession(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    OpenClipboardSession(const OpenClipboardSession&) = delete;
    OpenClipboardSession& operator=(const OpenClipboardSession&) = delete;
    ~OpenClipboardSession() {
        if (open_) CloseClipboard();
    }
    explicit operator bool() const { return open_; }

  private:
    bool open_;
};

bool PutText(UINT format, const void* text, std::size_t bytesWithEnd) {
    GlobalBlock block(bytesWithEnd);
    return block.Fill(text, bytesWithEnd) && block.PutOnClipboard(format);
}

std::string AnsiOf(const std::wstring& wide) {
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    }
    return ansi;
}

class ReportWindow final : public ui::TopLevelWindow {
  public:
    bool Open(const char* openedFrom, HWND gameWindow) {
        // The window's procedure is code of this library, which must outlive the window.
        PinThisModule();
        if (!Create(ThisModule(), Wide(kReportWindowClass).c_str(),
                    Wide(kReportWindowTitle).c_str(), FindProgramMainWindow(), Scaled(660),
                    Scaled(640))) {
            return false;
        }
        wordsLabel_ =
            AddControl(L"STATIC", L"What happened, and what did you expect instead?", 0, -1);
        words_ = AddControl(
            L"EDIT", L"",
            WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
            kUserWordsId);
        SendMessageW(words_, EM_SETLIMITTEXT, kMaxUserWordsChars, 0);
        reportLabel_ = AddControl(L"STATIC",
                                  L"The report below is added to your words when you save or "
                                  L"copy them. Nothing is sent anywhere.",
                                  0, -1);
        report_ = AddControl(
            L"EDIT", L"",
            WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
            kReportTextId);
        save_ = AddControl(L"BUTTON", L"Save...", WS_TABSTOP | BS_PUSHBUTTON, kSaveButtonId);
        copy_ = AddControl(L"BUTTON", L"Copy", WS_TABSTOP | BS_PUSHBUTTON, kCopyButtonId);
        close_ = AddControl(L"BUTTON", L"Close", WS_TABSTOP | BS_PUSHBUTTON, kCloseButtonId);
        Refresh(openedFrom, gameWindow);
        LayOut();
        ShowWindow(Handle(), SW_SHOW);
        SetForegroundWindow(Handle());
        SetFocus(words_);
        return true;
    }

    // Gathers the facts again: the game window or the program's state may have changed.
    void Refresh(const char* openedFrom, HWND gameWindow) {
        reportText_ = BugReportText(GatherReportFacts(openedFrom, gameWindow));
        SetWindowTextW(report_, Wide(WithLineEnds(reportText_, "\r\n")).c_str());
    }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_SIZE:
                LayOut();
                return 0;
            case WM_GETMINMAXINFO: {
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMinTrackSize = {Scaled(420), Scaled(360)};
                return 0;
            }
            case WM_COMMAND:
                if (HIWORD(wParam) == BN_CLICKED && OnButton(LOWORD(wParam))) return 0;
                break;
            default:
                break;
        }
        return TopLevelWindow::HandleMessage(message, wParam, lParam);
    }

    void OnDestroyed() override;

    bool OnButton(int id) {
        switch (id) {
            case kSaveButtonId:
                Save();
                return true;
            case kCopyButtonId:
                Copy();
                return true;
            case kCloseButtonId:
                DestroyWindow(Handle());
                return true;
            default:
                return false;
        }
    }

    // The user's words and the report, with the line ends of Windows' text files.
    std::string FullText() const {
        return WithLineEnds(FullReport(WindowText(words_, kMaxUserWordsChars), reportText_),
                            "\r\n");
    }

    void Save() {
        std::wstring file(32768, L'\0');
        const std::wstring suggested = L"Solvane-bug-report.txt";
        file.replace(0, suggested.size(), suggested);
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof(dialog);
        dialog.hwndOwner = Handle();
        dialog.lpstrFilter = L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
        dialog.lpstrFile = file.data();
        dialog.nMaxFile = static_cast<DWORD>(file.size());
        dialog.lpstrTitle = kSaveDialogTitle;
        dialog.lpstrDefExt = L"txt";
        // The program's current folder decides where its debug log goes: leave it alone.
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                       OFN_HIDEREADONLY | OFN_EXPLORER;
        if (!GetSaveFileNameW(&dialog)) return;
        file.resize(file.find(L'\0'));
        if (!WriteWholeFile(file, FullText())) {
            const std::wstring message = L"The report could not be saved to\r\n" + file;
            MessageBoxW(Handle(), message.c_str(), L"Send Bug Report", MB_OK | MB_ICONWARNING);
        }
    }

    void Copy() const {
        const std::wstring wide = Wide(FullText());
        const std::string ansi = AnsiOf(wide);
        const OpenClipboardSession clipboard(Handle());
        if (!clipboard || !EmptyClipboard()) return;
        PutText(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        PutText(CF_TEXT, ansi.c_str(), ansi.size() + 1);
    }

    void LayOut() const {
        RECT client{};
        GetClientRect(Handle(), &client);
        const int margin = Scaled(8);
        const int labelHeight = Scaled(18);
        const int buttonWidth = Scaled(88);
        const int buttonHeight = Scaled(26);
        const int width = client.right - 2 * margin;
        const int buttonsTop = client.bottom - margin - buttonHeight;
        const int wordsHeight = Scaled(110);
        int y = margin;
        MoveWindow(wordsLabel_, margin, y, width, labelHeight, TRUE);
        y += labelHeight;
        MoveWindow(words_, margin, y, width, wordsHeight, TRUE);
        y += wordsHeight + margin;
        MoveWindow(reportLabel_, margin, y, width, labelHeight, TRUE);
        y += labelHeight;
        const int reportHeight = buttonsTop - margin - y;
        MoveWindow(report_, margin, y, width, reportHeight > 0 ? reportHeight : 0, TRUE);
        int x = client.right - margin - buttonWidth;
        for (HWND button : {close_, copy_, save_}) {
            MoveWindow(button, x, buttonsTop, buttonWidth, buttonHeight, TRUE);
            x -= buttonWidth + margin;
        }
    }

    std::string reportText_;
    HWND wordsLabel_ = nullptr;
    HWND words_ = nullptr;
    HWND reportLabel_ = nullptr;
    HWND report_ = nullptr;
    HWND save_ = nullptr;
    HWND copy_ = nullptr;
    HWND close_ = nullptr;
};

std::unique_ptr<ReportWindow>& OpenReportWindow() {
    static std::unique_ptr<ReportWindow> window;
    return window;
}

void ReportWindow::OnDestroyed() {
    OpenReportWindow().reset();
}

}  // namespace

void ShowReportWindow(const char* openedFrom, HWND gameWindow) {
    auto& window = OpenReportWindow();
    if (window) {
        window->Refresh(openedFrom, gameWindow);
        BringToFront(window->Handle());
        return;
    }
    window = std::make_unique<ReportWindow>();
    if (!window->Open(openedFrom, gameWindow)) window.reset();
}

}  // namespace solvane::corvala
