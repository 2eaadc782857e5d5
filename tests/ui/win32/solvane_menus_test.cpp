// Solvane.exe's menus, tray and About box under Wine, driven by the commands a user's clicks
// send: the About box opens and closes, the do-nothing commands do nothing, minimising with
// MinimizeToTray hides the window until the tray icon or the tray menu restores it, and Exit ends
// the program.

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "corvala/project_pages.h"

#include "screen_pixels.h"
#include "solvane_process.h"
#include "tests/table/win32/practice_table_process.h"

namespace solvane {
namespace {

using testing_win32::LabelText;
using testing_win32::PracticeTableProcess;
using testing_win32::SolvaneProcess;
using testing_win32::WaitForLabel;
using testing_win32::WaitUntil;

constexpr DWORD kStartLimitMs = 120000;
constexpr DWORD kReactLimitMs = 30000;

constexpr DWORD kFindGameLimitMs = 180000;

constexpr WPARAM kAboutCommand = 32774;
constexpr WPARAM kInstructionsCommand = 32781;
constexpr WPARAM kBugReportCommand = 32777;
constexpr WPARAM kExitCommand = 57665;
constexpr WPARAM kRestoreCommand = 32789;
constexpr WPARAM kDoNothingCommands[] = {32786, 32787, 1011};
constexpr UINT kTrayMessage = WM_USER + 25;
constexpr int kLegalNoticeId = 1000;
constexpr int kTrademarkNoticeId = 999;
constexpr int kWebsiteLinkId = 1062;
constexpr int kContactLinkId = 1063;

std::string TextOf(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

// With SOLVANE_SCREENSHOT_DIR set, the window's picture for the documentation.
bool SaveWindowPicture(HWND window, const std::string& name) {
    RECT area{};
    GetWindowRect(window, &area);
    return testing_win32::SaveScreenshotIfAsked(area, name);
}

HWND FindAboutBox() {
    return FindWindowA("#32770", "About Solvane");
}

void Command(HWND window, WPARAM id) {
    PostMessageW(window, WM_COMMAND, id, 0);
}

// Whether the shell holds the tray icon of this window: only an icon that exists can be modified.
// Needs a shell with a notification area (a Wine virtual desktop has one).
bool TrayIconExists(HWND owner) {
    NOTIFYICONDATAA record{};
    record.cbSize = sizeof(record);
    record.hWnd = owner;
    record.uID = 1;
    return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

// Adds or deletes, from this process, the tray icon the program uses for its window. While this
// one is there the shell refuses the program's own, as a shell that is not ready does; deleting
// it is what a new task bar does to the icons of the old.
bool ShellIcon(DWORD action, HWND owner) {
    NOTIFYICONDATAA record{};
    record.cbSize = sizeof(record);
    record.hWnd = owner;
    record.uID = 1;
    return Shell_NotifyIconA(action, &record) != FALSE;
}

TEST(SolvaneMenus, AboutBoxOpensWithItsNoticesAndClosesAndExitEndsTheProgram) {
    SolvaneProcess program(SOLVANE_EXE, "");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();

    // Nothing was read yet, so the support library's report gets no table state.
    const UINT stateMessage = RegisterWindowMessageW(L"Solvane.LastTableState");
    EXPECT_EQ(SendMessageW(window, stateMessage, 0, 0), 0);

    Command(window, kAboutCommand);
    ASSERT_TRUE(WaitUntil([] { return FindAboutBox() != nullptr; }, kReactLimitMs));
    const HWND about = FindAboutBox();
    EXPECT_EQ(GetWindow(about, GW_OWNER), window);
    EXPECT_TRUE(WaitUntil(
        [about] {
            return !TextOf(GetDlgItem(about, kLegalNoticeId)).empty() &&
                   !TextOf(GetDlgItem(about, kTrademarkNoticeId)).empty();
        },
        kReactLimitMs));
    EXPECT_TRUE(SaveWindowPicture(about, "about-box"));
    PostMessageW(about, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([] { return FindAboutBox() == nullptr; }, kReactLimitMs));

    for (const WPARAM id : kDoNothingCommands) Command(window, id);
    Sleep(1000);
    EXPECT_TRUE(program.Running());
    EXPECT_TRUE(IsWindowVisible(window));

    Command(window, kExitCommand);
    EXPECT_TRUE(WaitUntil([&program] { return !program.Running(); }, kReactLimitMs));
}

TEST(SolvaneMenus, MinimiseHidesToTheTrayAndBothWaysBackRestore) {
    SolvaneProcess program(SOLVANE_EXE, "[GENERAL]\r\nMinimizeToTray:=1\r\n");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    EXPECT_FALSE(TrayIconExists(window));

    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([window] { return !IsWindowVisible(window); }, kReactLimitMs));
    EXPECT_TRUE(WaitUntil([window] { return TrayIconExists(window); }, kReactLimitMs));

    // A double-click on the icon brings the window back and takes the icon away.
    PostMessageW(window, kTrayMessage, 1, WM_LBUTTONDBLCLK);
    ASSERT_TRUE(WaitUntil([window] { return IsWindowVisible(window) != FALSE; }, kReactLimitMs));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_TRUE(WaitUntil([window] { return !TrayIconExists(window); }, kReactLimitMs));

    // Messages of another icon id are not ours.
    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([window] { return !IsWindowVisible(window); }, kReactLimitMs));
    PostMessageW(window, kTrayMessage, 2, WM_LBUTTONDBLCLK);
    Sleep(1000);
    EXPECT_FALSE(IsWindowVisible(window));

    // A right click on the icon opens the tray menu; its first item, Restore, does the same.
    PostMessageW(window, kTrayMessage, 1, WM_RBUTTONDOWN);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&menu] {
            menu = FindWindowA("#32768", nullptr);
            return menu != nullptr && IsWindowVisible(menu);
        },
        kReactLimitMs));
    PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(WaitUntil([window] { return IsWindowVisible(window) != FALSE; }, kReactLimitMs));
    EXPECT_TRUE(WaitUntil([window] { return !TrayIconExists(window); }, kReactLimitMs));
}

// A window of this process, shown and in front for the life of the object.
class FrontWindow {
  public:
    FrontWindow() {
        window_ = CreateWindowExA(0, "STATIC", "In front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                                  500, 300, 200, nullptr, nullptr, nullptr, nullptr);
        TakeTheFront();
    }
    ~FrontWindow() {
        if (window_ != nullptr) DestroyWindow(window_);
    }
    FrontWindow(const FrontWindow&) = delete;
    FrontWindow& operator=(const FrontWindow&) = delete;

    HWND Get() const { return window_; }
    bool TakeTheFront() const {
        SetForegroundWindow(window_);
        return WaitUntil([this] { return GetForegroundWindow() == window_; }, kReactLimitMs);
    }

  private:
    HWND window_ = nullptr;
};

// "Restore" in the tray menu shows the window where it was and leaves the front to the window
// there; a double-click on the icon brings it to the front.
TEST(SolvaneMenus, RestoreLeavesTheFrontAloneAndTheDoubleClickTakesIt) {
    SolvaneProcess program(SOLVANE_EXE, "[GENERAL]\r\nMinimizeToTray:=1\r\n");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    const FrontWindow front;
    ASSERT_NE(front.Get(), nullptr);

    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([window] { return !IsWindowVisible(window); }, kReactLimitMs));
    ASSERT_TRUE(front.TakeTheFront());
    Command(window, kRestoreCommand);
    ASSERT_TRUE(WaitUntil([window] { return IsWindowVisible(window) != FALSE; }, kReactLimitMs));
    EXPECT_FALSE(IsIconic(window));
    Sleep(1000);
    EXPECT_EQ(GetForegroundWindow(), front.Get());

    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([window] { return !IsWindowVisible(window); }, kReactLimitMs));
    ASSERT_TRUE(front.TakeTheFront());
    PostMessageW(window, kTrayMessage, 1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(WaitUntil([window] { return GetForegroundWindow() == window; }, kReactLimitMs));
}

TEST(SolvaneMenus, AWindowWhoseTrayIconTheShellRefusesStaysMinimisedInReach) {
    SolvaneProcess program(SOLVANE_EXE, "[GENERAL]\r\nMinimizeToTray:=1\r\n");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    ASSERT_TRUE(ShellIcon(NIM_ADD, window));

    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([window] { return IsIconic(window) != FALSE; }, kReactLimitMs));
    // The hide would come 100 ms after the minimise.
    Sleep(2000);
    EXPECT_TRUE(IsWindowVisible(window)) << "hidden with no tray icon to bring it back";
    EXPECT_TRUE(IsIconic(window));

    // Once the shell takes the icon, minimising hides to the tray as before.
    ASSERT_TRUE(ShellIcon(NIM_DELETE, window));
    PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitUntil([window] { return IsIconic(window) == FALSE; }, kReactLimitMs));
    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(WaitUntil([window] { return !IsWindowVisible(window); }, kReactLimitMs));
    EXPECT_TRUE(TrayIconExists(window));
}

TEST(SolvaneMenus, ANewTaskBarGetsTheTrayIconBack) {
    SolvaneProcess program(SOLVANE_EXE, "[GENERAL]\r\nMinimizeToTray:=1\r\n");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([window] { return !IsWindowVisible(window); }, kReactLimitMs));
    ASSERT_TRUE(WaitUntil([window] { return TrayIconExists(window); }, kReactLimitMs));

    // Explorer restarts: its new task bar has none of the old icons, and says so to every
    // top-level window.
    ASSERT_TRUE(ShellIcon(NIM_DELETE, window));
    PostMessageW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(WaitUntil([window] { return TrayIconExists(window); }, kReactLimitMs));
    EXPECT_FALSE(IsWindowVisible(window));

    // The icon still brings the window back.
    PostMessageW(window, kTrayMessage, 1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(WaitUntil([window] { return IsWindowVisible(window) != FALSE; }, kReactLimitMs));
}

TEST(SolvaneMenus, WithoutMinimizeToTrayMinimiseIsOrdinary) {
    SolvaneProcess program(SOLVANE_EXE, "[GENERAL]\r\nMinimizeToTray:=0\r\n");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([window] { return IsIconic(window) != FALSE; }, kReactLimitMs));
    Sleep(1000);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(TrayIconExists(window));
}

// For the life of the object the system's "open" of an https address appends the address to a
// file instead of starting a browser; the command that was there before comes back afterwards.
class RecordedPagesScope {
  public:
    explicit RecordedPagesScope(const std::string& record) {
        if (RegCreateKeyExA(HKEY_CLASSES_ROOT, "https\\shell\\open\\command", 0, nullptr, 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                            nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        char previous[1024] = {};
        DWORD size = sizeof(previous) - 1;
        DWORD type = 0;
        hadValue_ = RegQueryValueExA(key_, nullptr, nullptr, &type,
                                     reinterpret_cast<BYTE*>(previous), &size) == ERROR_SUCCESS;
        previous_.assign(previous);
        previousType_ = type;
        const std::string command = "C:\\windows\\system32\\cmd.exe /c echo %1>>" + record;
        set_ =
            RegSetValueExA(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                           static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
    }
    ~RecordedPagesScope() {
        if (key_ == nullptr) return;
        if (hadValue_) {
            RegSetValueExA(key_, nullptr, 0, previousType_,
                           reinterpret_cast<const BYTE*>(previous_.c_str()),
                           static_cast<DWORD>(previous_.size() + 1));
        } else {
            RegDeleteValueA(key_, nullptr);
        }
        RegCloseKey(key_);
    }
    RecordedPagesScope(const RecordedPagesScope&) = delete;
    RecordedPagesScope& operator=(const RecordedPagesScope&) = delete;

    bool Set() const { return set_; }

  private:
    HKEY key_ = nullptr;
    std::string previous_;
    DWORD previousType_ = REG_SZ;
    bool hadValue_ = false;
    bool set_ = false;
};

// The file's lines without their line ends and trailing spaces.
std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// A click of the left button in the middle of a dialog control's rectangle, as the dialog sees it.
void ClickOnControl(HWND dialog, int id) {
    RECT area{};
    GetWindowRect(GetDlgItem(dialog, id), &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    const LPARAM at = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at, SMTO_ABORTIFHUNG, kReactLimitMs,
                        &answer);
    SendMessageTimeoutW(dialog, WM_LBUTTONUP, 0, at, SMTO_ABORTIFHUNG, kReactLimitMs, &answer);
}

TEST(SolvaneAbout, TheWebsiteLinkOpensTheSiteAndTheContactLinkItsSupportPage) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string record = std::string(temp) + "solvane-opened-pages.txt";
    DeleteFileA(record.c_str());
    const RecordedPagesScope pages(record);
    ASSERT_TRUE(pages.Set());
    SolvaneProcess program(SOLVANE_EXE, "");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    Command(window, kAboutCommand);
    ASSERT_TRUE(WaitUntil([] { return FindAboutBox() != nullptr; }, kReactLimitMs));
    const HWND about = FindAboutBox();
    // Its first paint has dressed the notices: the box is up and takes clicks.
    ASSERT_TRUE(WaitUntil([about] { return !TextOf(GetDlgItem(about, kLegalNoticeId)).empty(); },
                          kReactLimitMs));

    const std::string site(corvala::kProjectSite);
    // Under Wine the shell now and then starts nothing for the first open of a process, whichever
    // page it is; a link that opened nothing is clicked once more before the pages are judged.
    const auto openLink = [&](int link, size_t opened) {
        for (int attempt = 0; attempt < 2 && LinesOf(record).size() < opened; ++attempt) {
            ClickOnControl(about, link);
            WaitUntil([&] { return LinesOf(record).size() >= opened; }, 15000);
        }
    };
    openLink(kWebsiteLinkId, 1);
    openLink(kContactLinkId, 2);
    EXPECT_EQ(LinesOf(record), (std::vector<std::string>{site, site + "/contact-support.php"}));
    // A click beside both links opens nothing.
    ClickOnControl(about, kLegalNoticeId);
    Sleep(2000);
    EXPECT_EQ(LinesOf(record).size(), 2U);
    PostMessageW(about, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([] { return FindAboutBox() == nullptr; }, kReactLimitMs));
    DeleteFileA(record.c_str());
}

HWND FindReportWindow() {
    return FindWindowA("libBRDlg", "Send Bug Report");
}

TEST(SolvaneSupport, TheReportWindowPausesTheMonitorAndTheInstructionsOpen) {
    SolvaneProcess program(SOLVANE_EXE, "");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    ASSERT_TRUE(WaitForLabel(window, 0, "Game Not Found", kStartLimitMs));

    Command(window, kBugReportCommand);
    ASSERT_TRUE(WaitUntil([] { return FindReportWindow() != nullptr; }, kReactLimitMs));
    Sleep(1000);
    EXPECT_TRUE(SaveWindowPicture(FindReportWindow(), "bug-report"));
    // With the report open a game that appears is not looked at.
    PracticeTableProcess table(SOLVANE_PRACTICE_TABLE_EXE, "--seed 3 --pos 300 30");
    ASSERT_NE(table.WaitForWindow(kStartLimitMs), platform::WindowHandle::None);
    Sleep(20000);
    EXPECT_EQ(LabelText(window, 0), "Game Not Found");
    PostMessageW(FindReportWindow(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([] { return FindReportWindow() == nullptr; }, kReactLimitMs));
    EXPECT_TRUE(WaitForLabel(window, 0, "Monitoring game...", kFindGameLimitMs))
        << "label 0 reads \"" << LabelText(window, 0) << "\"";

    Command(window, kInstructionsCommand);
    EXPECT_TRUE(WaitUntil([] { return FindWindowA(nullptr, "Solvane Instructions") != nullptr; },
                          kReactLimitMs));
}

TEST(SolvaneSupport, WithoutTheSupportLibraryItsCommandsSaySoAndTheProgramGoesOn) {
    SolvaneProcess program(SOLVANE_EXE, "", SolvaneProcess::Companions::kLeftOut);
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    Command(window, kInstructionsCommand);
    HWND message = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&message, window] {
            message = FindWindowA("#32770", "Solvane");
            return message != nullptr && GetWindow(message, GW_OWNER) == window;
        },
        kReactLimitMs));
    // The box's text names the missing library.
    std::string text;
    for (HWND child = GetWindow(message, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        text += TextOf(child);
    }
    EXPECT_NE(text.find("Corvala.dll"), std::string::npos) << text;
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([message] { return IsWindow(message) == FALSE; }, kReactLimitMs));
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(FindReportWindow(), nullptr);
}

}  // namespace
}  // namespace solvane
