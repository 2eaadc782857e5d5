// Solvane.exe's "Program options" dialog under Wine, opened by the main window's menu command and
// driven by the messages a user's clicks send: its template control by control, the rules between
// its controls, OK writing the settings file that the program then follows, and Cancel leaving
// everything alone. With SOLVANE_SCREENSHOT_DIR set, the dialog's picture is saved there.

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/image.h"
#include "screen_pixels.h"
#include "solvane_process.h"

namespace solvane {
namespace {

using testing_win32::SolvaneProcess;
using testing_win32::WaitUntil;

// Emulated 32-bit Wine is slow; these are limits for a hung program, not speed checks.
constexpr DWORD kStartLimitMs = 120000;
constexpr DWORD kReactLimitMs = 30000;

constexpr WPARAM kProgramOptionsCommand = 32771;
constexpr int kOptionsTemplate = 130;
constexpr int kGroupBoxId = 1001;
constexpr int kAllowId = 1014;
constexpr int kDenyId = 1015;
constexpr int kPlaySoundId = 1036;
constexpr int kBrowseId = 1037;
constexpr int kSoundFileId = 1040;
constexpr int kPlayTimeId = 1041;
constexpr int kAlwaysPlayAgainId = 1042;
constexpr int kAlwaysOnTopId = 1043;
constexpr int kSliderId = 1045;
constexpr int kPlaySoundOnStartId = 1047;
constexpr int kDefaultId = 1161;

std::string Narrow(const wchar_t* text) {
    char narrow[512] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof(narrow), nullptr, nullptr);
    return narrow;
}

// Asked of the control itself: another process's GetWindowText sees only a window's caption, not
// an edit control's text.
std::string TextOf(HWND window) {
    wchar_t text[512] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return Narrow(text);
}

std::string ClassOf(HWND window) {
    char name[128] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// The settings file's lines, without their line ends; empty when there is no file.
std::vector<std::string> IniLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One control of the template, in dialog units.
struct TemplateControl {
    int id;
    const char* className;
    const char* text;
    RECT units;  // left, top, width, height
    LONG_PTR typeBits;
};

// Every child in the template's order; -1 for controls without an id.
const TemplateControl kTemplate[] = {
    {-1, "Button", "General", {7, 7, 83, 43}, BS_GROUPBOX},
    {1043, "Button", "Always on top", {13, 16, 66, 10}, BS_AUTOCHECKBOX},
    {1044, "Button", "Always hint", {13, 27, 66, 10}, BS_AUTOCHECKBOX},
    {1263, "Button", "Minimize to tray", {13, 38, 71, 8}, BS_AUTOCHECKBOX},
    {-1, "Button", "Auto play", {93, 7, 112, 43}, BS_GROUPBOX},
    {1042, "Button", "Always play again", {99, 18, 79, 10}, BS_AUTOCHECKBOX},
    {-1, "Static", "Play Time", {100, 33, 33, 10}, SS_LEFT},
    {1041, "ComboBox", "", {139, 31, 57, 60}, CBS_DROPDOWNLIST},
    {-1, "Button", "Sound", {7, 52, 198, 39}, BS_GROUPBOX},
    {1047, "Button", "Play sound on startup", {18, 61, 88, 10}, BS_AUTOCHECKBOX},
    {1040, "Edit", "", {17, 74, 138, 12}, ES_AUTOHSCROLL},
    {1036, "Button", "", {162, 74, 15, 13}, BS_ICON},
    {1037, "Button", "", {182, 74, 15, 13}, BS_ICON},
    {1001, "Button", "Play Speed", {7, 95, 198, 28}, BS_GROUPBOX},
    {-1, "Static", "fast", {21, 108, 14, 8}, SS_LEFT},
    {1045, "msctls_trackbar32", "", {37, 104, 140, 14}, TBS_AUTOTICKS | TBS_BOTH},
    {-1, "Static", "slow", {177, 108, 14, 8}, SS_LEFT},
    {-1, "Button", "Joining Player", {7, 124, 98, 28}, BS_GROUPBOX},
    {1014, "Button", "Allow", {13, 136, 33, 10}, BS_AUTORADIOBUTTON},
    {1015, "Button", "Deny", {65, 136, 33, 10}, BS_AUTORADIOBUTTON},
    {-1, "Button", "Teaching", {110, 124, 95, 28}, BS_GROUPBOX},
    {1264, "Button", "Keep unread pictures", {116, 136, 86, 10}, BS_AUTOCHECKBOX},
    {IDOK, "Button", "OK", {23, 159, 50, 14}, BS_DEFPUSHBUTTON},
    {1161, "Button", "Default", {83, 159, 50, 14}, BS_PUSHBUTTON},
    {IDCANCEL, "Button", "Cancel", {143, 159, 50, 14}, BS_PUSHBUTTON},
};

INT_PTR CALLBACK InertDialogProc(HWND, UINT, WPARAM, LPARAM) noexcept {
    return FALSE;
}

RECT ClientPlace(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::vector<HWND> ChildrenInOrder(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// Solvane.exe with its settings file, and its options dialog opened by the menu command.
class SolvaneProgramOptions : public ::testing::Test {
  protected:
    void Start(const std::string& settingsText) {
        program_ = std::make_unique<SolvaneProcess>(SOLVANE_EXE, settingsText);
        window_ = program_->WaitForMainWindow(kStartLimitMs);
        ASSERT_NE(window_, nullptr) << program_->Failure();
        iniPath_ =
            std::filesystem::path(program_->ExePath()).replace_filename("Tellaro.ini").string();
    }

    // Opens the dialog and waits until it shows; null when it did not.
    HWND Open() {
        PostMessageW(window_, WM_COMMAND, kProgramOptionsCommand, 0);
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = ShownDialog()) != nullptr; }, kReactLimitMs);
        return dialog;
    }

    // The program's visible options dialog, owned by its main window; this process's own copy
    // of the template is not it.
    HWND ShownDialog() const {
        for (HWND found = FindWindowExA(nullptr, nullptr, "#32770", "Program options");
             found != nullptr; found = FindWindowExA(nullptr, found, "#32770", "Program options")) {
            if (IsWindowVisible(found) && GetWindow(found, GW_OWNER) == window_) return found;
        }
        return nullptr;
    }

    // Presses a button as a click does; the dialog's handler has run on return.
    static void Click(HWND dialog, int id) {
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeoutW(GetDlgItem(dialog, id), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG,
                                        kReactLimitMs, &answer))
            << "button " << id << " did not answer";
    }
    static bool Checked(HWND dialog, int id) {
        return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
    static LRESULT Selection(HWND dialog) {
        return SendMessageW(GetDlgItem(dialog, kPlayTimeId), CB_GETCURSEL, 0, 0);
    }
    // Chooses a list item as the user's pick does: the selection, then its notification.
    static void Choose(HWND dialog, int index) {
        const HWND list = GetDlgItem(dialog, kPlayTimeId);
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPlayTimeId, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }
    // Moves the slider as a drag does: the position, then the scroll notification.
    static void Slide(HWND dialog, int position) {
        const HWND slider = GetDlgItem(dialog, kSliderId);
        SendMessageW(slider, TBM_SETPOS, TRUE, position);
        SendMessageW(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                     reinterpret_cast<LPARAM>(slider));
    }
    static LRESULT SliderPosition(HWND dialog) {
        return SendMessageW(GetDlgItem(dialog, kSliderId), TBM_GETPOS, 0, 0);
    }
    // Ends the dialog with OK or Cancel and waits until it is gone.
    static void Close(HWND dialog, int id) {
        Click(dialog, id);
        EXPECT_TRUE(WaitUntil([dialog] { return !IsWindow(dialog); }, kReactLimitMs));
    }

    static void SaveScreenshot(HWND window, const std::string& name) {
        RECT area{};
        GetWindowRect(window, &area);
        EXPECT_TRUE(testing_win32::SaveScreenshotIfAsked(area, name));
    }

    std::unique_ptr<SolvaneProcess> program_;
    HWND window_ = nullptr;
    std::string iniPath_;
};

// The template, made in this process from the program's resources, where its dialog units can be
// measured, and the live dialog laid out the same way.
TEST_F(SolvaneProgramOptions, TemplateHasEveryControlAtItsPlaceAndTheLiveDialogMatchesIt) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const HMODULE module = LoadLibraryExA(SOLVANE_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    const HWND reference = CreateDialogParamW(module, MAKEINTRESOURCEW(kOptionsTemplate), nullptr,
                                              &InertDialogProc, 0);
    ASSERT_NE(reference, nullptr) << "error " << GetLastError();

    EXPECT_EQ(TextOf(reference), "Program options");
    EXPECT_EQ(StyleOf(reference) & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(StyleOf(reference) & WS_SYSMENU, 0) << "the caption has no system menu";
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageW(reference, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    RECT size{0, 0, 214, 180};
    MapDialogRect(reference, &size);
    RECT client{};
    GetClientRect(reference, &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    const std::vector<HWND> children = ChildrenInOrder(reference);
    ASSERT_EQ(children.size(), std::size(kTemplate));
    for (size_t i = 0; i < children.size(); ++i) {
        const TemplateControl& expected = kTemplate[i];
        const HWND child = children[i];
        SCOPED_TRACE(std::string("control ") + std::to_string(i) + " \"" + expected.text + "\"");
        // A control without an id holds -1 in as many bits as the system keeps.
        EXPECT_EQ(LOWORD(GetDlgCtrlID(child)), LOWORD(expected.id));
        EXPECT_EQ(ClassOf(child), expected.className);
        EXPECT_EQ(TextOf(child), expected.text);
        const LONG_PTR style = StyleOf(child);
        if (expected.className == std::string("Button") && expected.typeBits != BS_ICON) {
            EXPECT_EQ(style & BS_TYPEMASK, expected.typeBits);
        } else {
            EXPECT_EQ(style & expected.typeBits, expected.typeBits);
        }
        // The system converts a control's corner and its size each on its own, as here.
        RECT place = expected.units;
        MapDialogRect(reference, &place);
        place.right += place.left;
        place.bottom += place.top;
        const RECT actual = ClientPlace(reference, child);
        EXPECT_EQ(actual.left, place.left);
        EXPECT_EQ(actual.top, place.top);
        EXPECT_EQ(actual.right, place.right);
        // A drop-down list's window is its closed height; the template's height is the open list.
        if (expected.id != kPlayTimeId) {
            EXPECT_EQ(actual.bottom, place.bottom);
        }
    }
    EXPECT_EQ(StyleOf(GetDlgItem(reference, kSliderId)) & TBS_VERT, 0);

    ASSERT_NO_FATAL_FAILURE(Start(""));
    const HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    RECT live{};
    GetClientRect(dialog, &live);
    EXPECT_EQ(live.right, client.right);
    EXPECT_EQ(live.bottom, client.bottom);
    const std::vector<HWND> liveChildren = ChildrenInOrder(dialog);
    ASSERT_EQ(liveChildren.size(), children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const RECT want = ClientPlace(reference, children[i]);
        const RECT got = ClientPlace(dialog, liveChildren[i]);
        EXPECT_EQ(got.left, want.left) << kTemplate[i].text;
        EXPECT_EQ(got.top, want.top) << kTemplate[i].text;
    }
    DestroyWindow(reference);
    FreeLibrary(module);

    // The defaults, as a first start without a settings file shows them.
    const HWND list = GetDlgItem(dialog, kPlayTimeId);
    const char* const items[] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                 "16 hour", "24 hour", "Never Stop"};
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 7);
    for (int i = 0; i < 7; ++i) {
        wchar_t text[64] = {};
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(Narrow(text), items[i]);
    }
    EXPECT_EQ(Selection(dialog), 6);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kSliderId), TBM_GETRANGEMIN, 0, 0), 1);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kSliderId), TBM_GETRANGEMAX, 0, 0), 10);
    EXPECT_EQ(SliderPosition(dialog), 7);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kGroupBoxId)), "Play Speed        7  ");
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kSoundFileId)), "Tellaro.wav");
    EXPECT_TRUE(Checked(dialog, kAlwaysOnTopId));
    EXPECT_TRUE(Checked(dialog, kAllowId));
    EXPECT_FALSE(Checked(dialog, kDenyId));
    EXPECT_FALSE(Checked(dialog, kPlaySoundOnStartId));
    for (const int id : {kSoundFileId, kPlaySoundId, kBrowseId}) {
        EXPECT_FALSE(Enabled(dialog, id)) << id << " with the start sound off";
    }
    EXPECT_TRUE(Enabled(dialog, kPlayTimeId));
    for (const int id : {kPlaySoundId, kBrowseId}) {
        EXPECT_NE(SendMessageW(GetDlgItem(dialog, id), BM_GETIMAGE, IMAGE_ICON, 0), 0)
            << "button " << id << " shows its icon";
    }
    Sleep(500);
    SaveScreenshot(dialog, "options-dialog");

    Close(dialog, IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(iniPath_)) << "only OK creates the settings file";
}

TEST_F(SolvaneProgramOptions, OkStoresTheChoicesWhichTheProgramFollowsAndShowsAgain) {
    ASSERT_NO_FATAL_FAILURE(Start(""));
    ASSERT_NE(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);

    Choose(dialog, 2);
    Click(dialog, kAlwaysPlayAgainId);
    EXPECT_FALSE(Checked(dialog, kAlwaysPlayAgainId));
    EXPECT_EQ(Selection(dialog), 6) << "clearing the check stops at Never Stop";
    EXPECT_FALSE(Enabled(dialog, kPlayTimeId));
    Click(dialog, kAlwaysPlayAgainId);
    EXPECT_EQ(Selection(dialog), 6);
    EXPECT_TRUE(Enabled(dialog, kPlayTimeId));
    Click(dialog, kAlwaysPlayAgainId);
    Choose(dialog, 6);
    EXPECT_TRUE(Checked(dialog, kAlwaysPlayAgainId)) << "choosing Never Stop sets the check";
    Choose(dialog, 3);

    Click(dialog, kPlaySoundOnStartId);
    for (const int id : {kSoundFileId, kPlaySoundId, kBrowseId}) EXPECT_TRUE(Enabled(dialog, id));
    SendMessageW(GetDlgItem(dialog, kSoundFileId), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"sounds\\bell.wav"));
    Slide(dialog, 3);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kGroupBoxId)), "Play Speed        3  ");
    Click(dialog, kAlwaysOnTopId);
    Click(dialog, kDenyId);
    Close(dialog, IDOK);

    const std::vector<std::string> expected = {"[SPEED]",
                                               "PlaySpeed:=3",
                                               "[GENERAL]",
                                               "AlwaysHint:=1",
                                               "MinimizeToTray:=0",
                                               "AlwaysOnTop:=0",
                                               "[AUTO-PLAY]",
                                               "AlwaysPlayAgain:=1",
                                               "PlayTime:=3",
                                               "JoiningPlayer=0",
                                               "MissingPlayer=1",
                                               "[SOUND]",
                                               "PlaySoundOnStart2:=1",
                                               "SoundFile:=sounds\\bell.wav"};
    EXPECT_EQ(IniLines(iniPath_), expected);
    EXPECT_TRUE(
        WaitUntil([this] { return (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0; },
                  kReactLimitMs))
        << "the main window leaves the top at once";

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SliderPosition(dialog), 3);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kGroupBoxId)), "Play Speed        3  ");
    EXPECT_EQ(Selection(dialog), 3);
    EXPECT_FALSE(Checked(dialog, kAlwaysOnTopId));
    EXPECT_TRUE(Checked(dialog, kPlaySoundOnStartId));
    EXPECT_TRUE(Enabled(dialog, kSoundFileId));
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kSoundFileId)), "sounds\\bell.wav");
    EXPECT_TRUE(Checked(dialog, kDenyId));
    EXPECT_FALSE(Checked(dialog, kAllowId));

    // Default changes the controls only; Cancel then stores nothing.
    Click(dialog, kDefaultId);
    EXPECT_EQ(SliderPosition(dialog), 7);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kGroupBoxId)), "Play Speed        7  ");
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kSoundFileId)), "Tellaro.wav");
    EXPECT_FALSE(Enabled(dialog, kSoundFileId));
    EXPECT_TRUE(Checked(dialog, kAllowId));
    EXPECT_TRUE(Checked(dialog, kAlwaysOnTopId));
    EXPECT_EQ(Selection(dialog), 6);
    Close(dialog, IDCANCEL);
    EXPECT_EQ(IniLines(iniPath_), expected);
    EXPECT_EQ(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// The folder button shows the system's open-file dialog; the .wav file chosen there comes back
// into the field with its full path, and nothing is stored before OK.
TEST_F(SolvaneProgramOptions, BrowseBringsTheChosenSoundFileIntoTheField) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string chosen = std::string(temp) + "solvane-browse-chime.wav";
    std::ofstream(chosen, std::ios::binary) << "RIFF";
    ASSERT_NO_FATAL_FAILURE(Start("[SOUND]\r\nPlaySoundOnStart2:=1\r\n"));
    const HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Enabled(dialog, kBrowseId));

    // Posted: the open-file dialog is modal and holds the click's handler until it closes.
    PostMessageW(GetDlgItem(dialog, kBrowseId), BM_CLICK, 0, 0);
    HWND open = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&open, dialog] {
            open = nullptr;
            for (HWND found = FindWindowExA(nullptr, nullptr, "#32770", nullptr); found != nullptr;
                 found = FindWindowExA(nullptr, found, "#32770", nullptr)) {
                if (IsWindowVisible(found) && GetWindow(found, GW_OWNER) == dialog) open = found;
            }
            return open != nullptr;
        },
        kReactLimitMs));
    // The file name box of the system's dialog (cmb13 in the new style), then Open.
    constexpr int kFileNameBox = 0x47c;
    const HWND name = GetDlgItem(open, kFileNameBox);
    ASSERT_NE(name, nullptr);
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen.c_str()));
    PostMessageW(open, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([open] { return !IsWindow(open); }, kReactLimitMs));

    EXPECT_TRUE(WaitUntil([&] { return TextOf(GetDlgItem(dialog, kSoundFileId)) == chosen; },
                          kReactLimitMs))
        << "the field reads \"" << TextOf(GetDlgItem(dialog, kSoundFileId)) << "\"";
    EXPECT_EQ(FileBytes(iniPath_).find("solvane-browse-chime"), std::string::npos);
    Close(dialog, IDCANCEL);
    DeleteFileA(chosen.c_str());
}

TEST_F(SolvaneProgramOptions, AStoredPlayTimeOutsideTheListShowsNoItemAndIsSavedAsNone) {
    const std::string settings =
        "[SPEED]\r\nPlaySpeed:=4\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=9\r\n";
    ASSERT_NO_FATAL_FAILURE(Start(settings));
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Selection(dialog), CB_ERR);
    EXPECT_EQ(SliderPosition(dialog), 4);
    Slide(dialog, 9);
    Close(dialog, IDCANCEL);
    EXPECT_EQ(FileBytes(iniPath_), settings) << "Cancel stores nothing";

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SliderPosition(dialog), 4) << "Cancel changed nothing in memory either";
    Close(dialog, IDOK);
    const std::vector<std::string> lines = IniLines(iniPath_);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PlayTime:=-1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PlaySpeed:=4"), lines.end());
}

}  // namespace
}  // namespace solvane
