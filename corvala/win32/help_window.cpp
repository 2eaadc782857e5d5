#include "corvala/win32/help_window.h"

#include <memory>

#include "corvala/bug_report_text.h"
#include "corvala/win32/control_ids.h"
#include "corvala/win32/library_module.h"
#include "corvala/win32/text_files.h"
#include "corvala/win32/top_level_window.h"

namespace solvane::corvala {

namespace {

constexpr wchar_t kHelpFileName[] = L"Solvane-Help.txt";
constexpr int kHelpTextResource = 101;  // corvala.rc
constexpr std::size_t kMaxHelpBytes = 1 << 20;

std::string CompiledInHelpText() {
    HMODULE module = ThisModule();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(kHelpTextResource), MAKEINTRESOURCEW(10));
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return {};
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

class HelpWindow final : public TopLevelWindow {
  public:
    bool Open(HWND owner) {
        if (!Create(kHelpWindowClass, kHelpWindowTitle, owner, Scaled(640), Scaled(620))) {
            return false;
        }
        text_ = AddControl(L"EDIT", L"", WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                           kHelpTextId);
        SetWindowTextW(text_, Wide(WithLineEnds(HelpText(), "\r\n")).c_str());
        LayOut();
        ShowWindow(Handle(), SW_SHOW);
        SetForegroundWindow(Handle());
        SetFocus(text_);
        return true;
    }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SIZE) {
            LayOut();
            return 0;
        }
        return TopLevelWindow::HandleMessage(message, wParam, lParam);
    }

    void OnDestroyed() override;

    void LayOut() const {
        RECT client{};
        GetClientRect(Handle(), &client);
        const int margin = Scaled(6);
        MoveWindow(text_, margin, margin, client.right - 2 * margin, client.bottom - 2 * margin,
                   TRUE);
    }

    HWND text_ = nullptr;
};

std::unique_ptr<HelpWindow>& OpenHelpWindow() {
    static std::unique_ptr<HelpWindow> window;
    return window;
}

void HelpWindow::OnDestroyed() {
    OpenHelpWindow().reset();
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
    auto& window = OpenHelpWindow();
    if (window) {
        BringToFront(window->Handle());
        return;
    }
    window = std::make_unique<HelpWindow>();
    if (!window->Open(FindProgramMainWindow())) window.reset();
}

}  // namespace solvane::corvala
