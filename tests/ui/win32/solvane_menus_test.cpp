// Solvane.exe's menus, tray and About box under Wine, driven by the commands a user's clicks
// send: the About box opens and closes, the do-nothing commands do nothing, minimising with
// MinimizeToTray hides the window until the tray icon or the tray menu restores it, and Exit ends
// the program.

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include <functional>
#include <string>

#include "solvane_process.h"

namespace solvane {
namespace {

using testing_win32::SolvaneProcess;

constexpr DWORD kStartLimitMs = 120000;
constexpr DWORD kReactLimitMs = 30000;

constexpr WPARAM kAboutCommand = 32774;
constexpr WPARAM kRestoreCommand = 32789;
constexpr WPARAM kExitCommand = 57665;
constexpr WPARAM kDoNothingCommands[] = {32786, 32787, 1011};
constexpr UINT kTrayMessage = WM_USER + 25;
constexpr int kLegalNoticeId = 1000;
constexpr int kTrademarkNoticeId = 999;

bool WaitUntil(const std::function<bool()>& done, DWORD limitMs) {
    for (DWORD waited = 0; waited < limitMs; waited += 100) {
        if (done()) return true;
        Sleep(100);
    }
    return done();
}

std::string TextOf(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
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

    // The tray menu's Restore does the same.
    Command(window, kRestoreCommand);
    EXPECT_TRUE(WaitUntil([window] { return IsWindowVisible(window) != FALSE; }, kReactLimitMs));
    EXPECT_TRUE(WaitUntil([window] { return !TrayIconExists(window); }, kReactLimitMs));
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

}  // namespace
}  // namespace solvane
