// Corvala.dll as the program uses it: loaded by name, its four functions looked up by name, and
// its windows driven through their controls.

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "corvala/corvala.h"
#include "corvala/win32/control_ids.h"

namespace solvane::corvala {
namespace {

std::string Narrow(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                        nullptr, nullptr);
    return text;
}

std::string TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void Pump(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

int CountWindows(const char* className, const char* title) {
    int count = 0;
    for (HWND window = FindWindowExA(nullptr, nullptr, className, title); window != nullptr;
         window = FindWindowExA(nullptr, window, className, title)) {
        ++count;
    }
    return count;
}

HWND ReportWindow() {
    return FindWindowA(kReportWindowClass, kReportWindowTitle);
}

std::string ReportText() {
    return TextOf(GetDlgItem(ReportWindow(), kReportTextId));
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string TempPath(const std::string& name) {
    char folder[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "corvala-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

// A plain top-level window of the test's own; as Solvane's main window it answers the question
// for the last table state with an atom of `lastTableState` (0 when empty).
class TestWindow {
  public:
    TestWindow(const wchar_t* className, const std::wstring& title, int width, int height) {
        WNDCLASSW description{};
        description.lpfnWndProc = &TestWindow::Procedure;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = className;
        RegisterClassW(&description);  // fails harmlessly when a test registered it before
        window_ = CreateWindowExW(0, className, title.c_str(), WS_POPUP | WS_VISIBLE, 50, 50, width,
                                  height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow() { DestroyWindow(window_); }
    HWND Get() const { return window_; }

    static inline std::string lastTableState;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
        static const UINT question = RegisterWindowMessageW(kLastTableStateMessageName);
        if (message == question) {
            return lastTableState.empty() ? 0 : GlobalAddAtomA(lastTableState.c_str());
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
};

template <typename Function>
Function Export(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

class CorvalaLibrary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { library_ = LoadLibraryA(CORVALA_DLL); }

    void SetUp() override {
        ASSERT_NE(library_, nullptr) << CORVALA_DLL << " did not load, error " << GetLastError();
        helpFile_ = Export<PlainFunction>(library_, kHelpFileName);
        bugReport_ = Export<BugReportFunction>(library_, kBugReportName);
        ASSERT_NE(helpFile_, nullptr);
        ASSERT_NE(bugReport_, nullptr);
        TestWindow::lastTableState.clear();
    }

    void TearDown() override {
        for (HWND window : {ReportWindow(), FindWindowW(nullptr, kHelpWindowTitle)}) {
            if (window != nullptr) DestroyWindow(window);
        }
        Pump(20);
    }

    void OpenReport(HWND gameWindow) {
        bugReport_("hlpmenu", gameWindow);
        Pump(50);
        ASSERT_NE(ReportWindow(), nullptr) << "no window of class libBRDlg titled Send Bug Report";
    }

    static inline HMODULE library_ = nullptr;
    PlainFunction helpFile_ = nullptr;
    BugReportFunction bugReport_ = nullptr;
};

TEST_F(CorvalaLibrary, ExportsTheFourFunctionsUnderTheirPlainNames) {
    for (const char* name : {kHelpFileName, kForumName, kRequestAFeatureName, kBugReportName}) {
        EXPECT_NE(GetProcAddress(library_, name), nullptr) << name;
    }
}

TEST_F(CorvalaLibrary, BugReportWithoutAGameWindowSaysSoAndASecondCallRefreshesTheSameWindow) {
    OpenReport(nullptr);
    const HWND first = ReportWindow();
    EXPECT_NE(ReportText().find("Game window: no game window selected"), std::string::npos)
        << ReportText();
    EXPECT_NE(ReportText().find("Opened from: hlpmenu"), std::string::npos) << ReportText();
    EXPECT_NE(ReportText().find("Last table state read: none yet"), std::string::npos);

    const TestWindow game(L"CorvalaTestGame", L"Poker - Pogo", 400, 300);
    OpenReport(game.Get());
    EXPECT_EQ(ReportWindow(), first);
    EXPECT_EQ(CountWindows(kReportWindowClass, kReportWindowTitle), 1);
    EXPECT_NE(ReportText().find("class \"CorvalaTestGame\""), std::string::npos) << ReportText();
}

TEST_F(CorvalaLibrary, BugReportNamesTheGameWindowAndTheLastTableStateOfTheMainWindow) {
    const TestWindow main(L"CorvalaTestMain", L"Solvane 1.5 - Pogo version", 200, 100);
    const TestWindow game(L"CorvalaTestGame", L"Texas Hold'em Poker - Pogo", 400, 300);
    TestWindow::lastTableState = "X...X.....................";
    OpenReport(game.Get());
    const std::string text = ReportText();
    for (const char* expected :
         {"Game window: class \"CorvalaTestGame\", title \"Texas Hold'em Poker - Pogo\", client "
          "area 400 x 300",
          "Main window: \"Solvane 1.5 - Pogo version\"",
          "Last table state read: \"X...X.....................\""}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
    }
    // The asker deletes the atom it was answered with.
    EXPECT_EQ(GlobalFindAtomA("X...X....................."), 0);
}

TEST_F(CorvalaLibrary, BugReportCutsAnOverlongTitle) {
    const std::wstring title(20000, L'T');
    const TestWindow game(L"CorvalaTestGame", title, 400, 300);
    OpenReport(game.Get());
    const std::string text = ReportText();
    EXPECT_NE(text.find("title \"TTTT"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("TTT...\", client area 400 x 300"), std::string::npos);
    EXPECT_EQ(text.find(std::string(1000, 'T')), std::string::npos);
}

std::string ProgramFolder() {
    char path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

TEST_F(CorvalaLibrary, BugReportCarriesTheSettingsAndTheLastFiftyLinesOfTheDebugLog) {
    const std::string settings = ProgramFolder() + "Tellaro.ini";
    const std::string log = ProgramFolder() + "DebugLog.txt";
    std::ofstream(settings, std::ios::binary) << "[SPEED]\r\nPlaySpeed:=3\r\n";
    {
        std::ofstream lines(log, std::ios::binary);
        for (int i = 1; i <= 60; ++i) lines << "line " << i << "\r\n";
    }
    OpenReport(nullptr);
    const std::string text = ReportText();
    DeleteFileA(settings.c_str());
    DeleteFileA(log.c_str());
    EXPECT_NE(text.find("Settings (Tellaro.ini):\r\n[SPEED]\r\nPlaySpeed:=3\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("DebugLog.txt):\r\nline 11\r\nline 12\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("line 60"), std::string::npos);
    EXPECT_EQ(text.find("line 10\r\n"), std::string::npos);
}

TEST_F(CorvalaLibrary, SaveWritesTheUsersWordsAndTheReportToTheChosenFile) {
    OpenReport(nullptr);
    const HWND report = ReportWindow();
    SetWindowTextW(GetDlgItem(report, kUserWordsId), L"It folded a pair of aces.");
    const std::string path = TempPath("report.txt");
    DeleteFileA(path.c_str());

    // The file dialog is modal inside the Save click; another thread answers it.
    std::atomic<bool> answered{false};
    std::thread user([&] {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 60000) {
            const HWND dialog = FindWindowW(L"#32770", kSaveDialogTitle);
            if (dialog != nullptr) {
                Sleep(500);                             // let the dialog finish its initialisation
                HWND name = GetDlgItem(dialog, 0x47C);  // cmb13, the explorer style's file box
                if (name == nullptr) name = GetDlgItem(dialog, 0x480);  // edt1
                SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
                answered = true;
                return;
            }
            Sleep(100);
        }
    });
    SendMessageW(report, WM_COMMAND, MAKEWPARAM(kSaveButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(report, kSaveButtonId)));
    user.join();
    ASSERT_TRUE(answered) << "no file dialog titled Save Bug Report appeared";

    const std::string saved = ReadFile(path);
    DeleteFileA(path.c_str());
    EXPECT_EQ(saved.find("What happened, in the user's words:\r\nIt folded a pair of aces.\r\n"),
              0u)
        << saved;
    EXPECT_NE(saved.find("Solvane bug report\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Game window: no game window selected\r\n"), std::string::npos);
}

TEST_F(CorvalaLibrary, CopyPutsTheWholeReportOnTheClipboard) {
    OpenReport(nullptr);
    const HWND report = ReportWindow();
    SetWindowTextW(GetDlgItem(report, kUserWordsId), L"Stopped after one game.");
    SendMessageW(report, WM_COMMAND, MAKEWPARAM(kCopyButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(report, kCopyButtonId)));
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::string unicode;
    std::string ansi;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        unicode = Narrow(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        ansi = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    for (const std::string& text : {unicode, ansi}) {
        EXPECT_NE(text.find("Stopped after one game.\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Game window: no game window selected\r\n"), std::string::npos);
    }
}

TEST_F(CorvalaLibrary, CloseEndsTheWindowAndTheNextReportOpensAFreshOne) {
    OpenReport(nullptr);
    const HWND report = ReportWindow();
    SendMessageW(report, WM_COMMAND, MAKEWPARAM(kCloseButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(report, kCloseButtonId)));
    Pump(20);
    EXPECT_FALSE(IsWindow(report));
    OpenReport(nullptr);
    EXPECT_TRUE(IsWindowVisible(ReportWindow()));
}

std::string FirstLineOfHelpFile() {
    std::ifstream file(SOLVANE_SOURCE_DIR "/docs/Solvane-Help.txt");
    std::string line;
    std::getline(file, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

TEST_F(CorvalaLibrary, HelpFileShowsTheInstructionsInOneWindow) {
    const std::string firstLine = FirstLineOfHelpFile();
    ASSERT_FALSE(firstLine.empty());
    helpFile_();
    helpFile_();
    Pump(50);
    EXPECT_EQ(CountWindows(nullptr, "Solvane Instructions"), 1);
    // A dialog: its class is one the program never takes for the game's browser window.
    const HWND help = FindWindowW(L"#32770", kHelpWindowTitle);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(help, kHelpTextId)).find(firstLine), 0u);
}

TEST_F(CorvalaLibrary, HelpFileFallsBackToTheCompiledInCopyWithoutTheFile) {
    // A copy of the library in a folder of its own: neither it nor this test program has
    // Solvane-Help.txt beside it.
    const std::string folder = TempPath("alone");
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string copy = folder + "\\Corvala.dll";
    ASSERT_TRUE(CopyFileA(CORVALA_DLL, copy.c_str(), FALSE));
    const HMODULE alone = LoadLibraryA(copy.c_str());
    ASSERT_NE(alone, nullptr);
    Export<PlainFunction>(alone, kHelpFileName)();
    Pump(50);
    const HWND help = FindWindowW(nullptr, kHelpWindowTitle);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(help, kHelpTextId)).find(FirstLineOfHelpFile()), 0u);
    DestroyWindow(help);
    // The library keeps itself loaded while it may have windows: the copy stays in use.
    FreeLibrary(alone);
}

}  // namespace
}  // namespace solvane::corvala
