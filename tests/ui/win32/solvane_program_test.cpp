// Solvane.exe as a user meets it, under Wine beside PracticeTable.exe: the main window built from
// its template, the skinned buttons still real buttons, the monitor finding the game, Show Hint
// marking the advised button on the panel, Play Hint making exactly one move, and Collapse.
// With SOLVANE_SCREENSHOT_DIR set, the main window's pictures are saved there as BMP files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hint_display_model.h"
#include "app/window_resolution.h"
#include "base/bmp_file.h"
#include "base/image.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/windows_api.h"
#include "screen_pixels.h"
#include "solvane_process.h"
#include "tests/table/win32/practice_table_process.h"

namespace solvane {
namespace {

using testing_win32::CaptureScreen;
using testing_win32::ImageOfBitmap;
using testing_win32::LabelText;
using testing_win32::PracticeTableProcess;
using testing_win32::SolvaneProcess;
using testing_win32::WaitForLabel;

// Emulated 32-bit Wine is slow; these are limits for a hung program, not speed checks.
constexpr DWORD kStartLimitMs = 120000;
constexpr DWORD kMoveLimitMs = 90000;

constexpr int kAutoPlayId = 1003;
constexpr int kShowHintId = 1004;
constexpr int kPlayHintId = 1005;
constexpr int kCollapseId = 1006;
constexpr int kDisplayId = 1009;
constexpr int kPlaceholderId = 1010;
constexpr int kTestButtonId = 1011;
constexpr int kMarkerGemId = 158;
constexpr int kBackgroundId = 156;
constexpr int kAutoPlayPicture = 150;
constexpr int kStopPicture = 153;
// Columns at the client area's left edge that no control or label covers.
constexpr int32_t kEdgeWidth = 6;
constexpr int kCollapseRows = 232;

// AlwaysHint off: the marker then shows only after Show Hint, so the panel proves the button
// worked. The fastest speed keeps the Play Hint run short.
constexpr char kSettings[] = "[SPEED]\r\nPlaySpeed:=1\r\n[GENERAL]\r\nAlwaysHint:=0\r\n";

std::string ClassOf(HWND window) {
    char name[128] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

std::string TextOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

RECT ClientPlace(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

INT_PTR CALLBACK InertDialogProc(HWND, UINT, WPARAM, LPARAM) noexcept {
    return FALSE;
}

class SolvaneProgramTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        table_ = std::make_unique<PracticeTableProcess>(SOLVANE_PRACTICE_TABLE_EXE,
                                                        "--seed 11 --pos 300 30");
        program_ = std::make_unique<SolvaneProcess>(SOLVANE_EXE, kSettings);
        tableWindow_ = table_->WaitForWindow(kStartLimitMs);
        mainWindow_ = program_->WaitForMainWindow(kStartLimitMs);
        module_ = LoadLibraryExA(program_->ExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }

    static void TearDownTestSuite() {
        if (module_ != nullptr) FreeLibrary(module_);
        module_ = nullptr;
        program_.reset();
        table_.reset();
    }

    void SetUp() override {
        ASSERT_NE(tableWindow_, platform::WindowHandle::None) << "PracticeTable.exe did not start";
        ASSERT_NE(mainWindow_, nullptr) << "Solvane.exe showed no window: " << program_->Failure();
        ASSERT_NE(module_, nullptr);
    }

    HWND Item(int id) const { return GetDlgItem(mainWindow_, id); }

    void Click(int id) const {
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeoutW(Item(id), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 60000, &answer))
            << "button " << id << " did not answer";
    }

    // Whether the left edge of the client area, where no control or label lies, shows the
    // background picture from this row down.
    bool EdgeShowsBackgroundFrom(int row) const {
        const Image background = ImageOfBitmap(static_cast<HBITMAP>(LoadImageW(
            module_, MAKEINTRESOURCEW(kBackgroundId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        RECT client{};
        GetClientRect(mainWindow_, &client);
        POINT origin{0, 0};
        ClientToScreen(mainWindow_, &origin);
        const Image edge =
            CaptureScreen({origin.x, origin.y, origin.x + kEdgeWidth, origin.y + client.bottom});
        if (background.Empty() || edge.Empty()) return false;
        for (int32_t y = 0; y < edge.Height() && row + y < background.Height(); ++y) {
            for (int32_t x = 0; x < kEdgeWidth; ++x) {
                if (edge.At(x, y) != background.At(x, row + y)) return false;
            }
        }
        return true;
    }

    // Whether a button shows exactly this picture of the program's resources now.
    bool ShowsPicture(int id, int pictureId) const {
        const Image picture = ImageOfBitmap(static_cast<HBITMAP>(LoadImageW(
            module_, MAKEINTRESOURCEW(pictureId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        RECT place{};
        GetWindowRect(Item(id), &place);
        // Wait for the repaint the picture change asked for.
        const DWORD start = GetTickCount();
        while (CaptureScreen(place) != picture) {
            if (GetTickCount() - start > 5000) return false;
            Sleep(50);
        }
        return true;
    }

    // Keeps a picture of the main window (or of the whole screen) for the documentation when
    // asked to.
    void SaveScreenshot(const std::string& name, bool wholeScreen = false) const {
        RECT area{};
        if (wholeScreen) {
            area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        } else {
            GetWindowRect(mainWindow_, &area);
        }
        EXPECT_TRUE(testing_win32::SaveScreenshotIfAsked(area, name));
    }

    static inline std::unique_ptr<PracticeTableProcess> table_;
    static inline std::unique_ptr<SolvaneProcess> program_;
    static inline platform::WindowHandle tableWindow_ = platform::WindowHandle::None;
    static inline HWND mainWindow_ = nullptr;
    static inline HMODULE module_ = nullptr;
    // The panel point Show Hint marked, for the move Play Hint must make.
    static inline std::optional<Point> hintPoint_;
};

TEST_F(SolvaneProgramTest, MainWindowIsTheDialogOfItsTemplate) {
    EXPECT_EQ(ClassOf(mainWindow_), "#32770");
    EXPECT_EQ(TextOf(mainWindow_), "Solvane 1.5 - Pogo version");
    EXPECT_NE(GetMenu(mainWindow_), nullptr);
    EXPECT_NE(GetWindowLongPtrW(mainWindow_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0)
        << "AlwaysOnTop is on by default";

    RECT client{};
    GetClientRect(mainWindow_, &client);
    RECT window{};
    GetWindowRect(mainWindow_, &window);
    const platform::win32::WindowDc screen = platform::win32::WindowDc::OfScreen();
    const WindowResolutionLayout layout = LayoutForResolution(AverageScreenPpi(
        GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)));
    const RECT display = ClientPlace(mainWindow_, Item(kDisplayId));
    if (layout.resize) {
        EXPECT_EQ(SizeOf(window).cx, layout.windowWidth);
        EXPECT_EQ(SizeOf(window).cy, layout.windowHeight);
        EXPECT_EQ(display.left, layout.displayRect.left);
        EXPECT_EQ(display.top, layout.displayRect.top);
        EXPECT_EQ(display.right, layout.displayRect.right);
        EXPECT_EQ(display.bottom, layout.displayRect.bottom);
    } else {
        // The template's own size and the panel's template place, whatever the dialog font's
        // base units are here (Wine's differ from the 6 x 13 the template was drawn for): those
        // of a dialog made from the same template.
        const HWND reference =
            CreateDialogParamW(module_, MAKEINTRESOURCEW(102), nullptr, &InertDialogProc, 0);
        ASSERT_NE(reference, nullptr);
        RECT referenceWindow{};
        GetWindowRect(reference, &referenceWindow);
        const RECT referenceDisplay = ClientPlace(reference, GetDlgItem(reference, kDisplayId));
        DestroyWindow(reference);
        EXPECT_EQ(SizeOf(window).cx, SizeOf(referenceWindow).cx);
        EXPECT_EQ(SizeOf(window).cy, SizeOf(referenceWindow).cy);
        EXPECT_EQ(display.left, referenceDisplay.left);
        EXPECT_EQ(display.top, referenceDisplay.top);
        EXPECT_EQ(SizeOf(display).cx, SizeOf(referenceDisplay).cx);
        EXPECT_EQ(SizeOf(display).cy, SizeOf(referenceDisplay).cy);
    }
    std::printf("main window %ld x %ld, client %ld x %ld\n", SizeOf(window).cx, SizeOf(window).cy,
                SizeOf(client).cx, SizeOf(client).cy);
}

TEST_F(SolvaneProgramTest, PlayButtonsStayRealOwnerDrawnButtonsAtTheirPlaces) {
    struct Expected {
        int id;
        const char* text;
        int x;
        int y;
    };
    const Expected buttons[] = {{kShowHintId, "Show Hint", 11, 236},
                                {kPlayHintId, "Play Hint", 11, 268},
                                {kAutoPlayId, "AutoPlay", 116, 236},
                                {kCollapseId, "Collapse", 116, 268}};
    for (const Expected& expected : buttons) {
        SCOPED_TRACE(expected.text);
        const HWND button = Item(expected.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ClassOf(button), "Button");
        EXPECT_EQ(TextOf(button), expected.text);
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
        EXPECT_EQ(style & WS_TABSTOP, 0);
        EXPECT_TRUE(IsWindowVisible(button));
        EXPECT_TRUE(IsWindowEnabled(button));
        const RECT place = ClientPlace(mainWindow_, button);
        EXPECT_EQ(place.left, expected.x);
        EXPECT_EQ(place.top, expected.y);
        EXPECT_EQ(SizeOf(place).cx, 100);
        EXPECT_EQ(SizeOf(place).cy, 30);
    }
    // Placed for the template's own client area, before the window took its final size.
    const HWND reference =
        CreateDialogParamW(module_, MAKEINTRESOURCEW(102), nullptr, &InertDialogProc, 0);
    ASSERT_NE(reference, nullptr);
    RECT client{};
    GetClientRect(reference, &client);
    DestroyWindow(reference);
    const RECT placeholder = ClientPlace(mainWindow_, Item(kPlaceholderId));
    EXPECT_FALSE(IsWindowVisible(Item(kPlaceholderId)));
    EXPECT_EQ(placeholder.left, client.right - 75);
    EXPECT_EQ(placeholder.top, client.bottom - 17);
    EXPECT_EQ(SizeOf(placeholder).cx, 71);
    EXPECT_EQ(SizeOf(placeholder).cy, 14);
    EXPECT_FALSE(IsWindowVisible(Item(kTestButtonId)));
    EXPECT_EQ(ClassOf(Item(kDisplayId)), "Static");
    EXPECT_TRUE(IsWindowVisible(Item(kDisplayId)));
}

TEST_F(SolvaneProgramTest, MonitorFindsTheGameAndCountsNoGameYet) {
    EXPECT_EQ(LabelText(mainWindow_, 2), "Games: 0");
    EXPECT_TRUE(WaitForLabel(mainWindow_, 0, "Monitoring game...", kStartLimitMs))
        << "label 0 reads \"" << LabelText(mainWindow_, 0) << "\"";
    EXPECT_EQ(LabelText(mainWindow_, 1), "") << "the clock stays blank until AutoPlay runs";
    EXPECT_EQ(LabelText(mainWindow_, 5), "");
    SaveScreenshot("main-window");
}

TEST_F(SolvaneProgramTest, ShowHintMarksTheAdvisedButtonOnThePanel) {
    ASSERT_TRUE(WaitForLabel(mainWindow_, 0, "Monitoring game...", kStartLimitMs));
    const Image gem = ImageOfBitmap(static_cast<HBITMAP>(LoadImageW(
        module_, MAKEINTRESOURCEW(kMarkerGemId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    ASSERT_FALSE(gem.Empty());
    std::vector<Point> candidates;
    for (int32_t slot = 12; slot <= 22; ++slot) {
        const Point point = HintDisplayModel::PointOf(slot);
        if (std::find(candidates.begin(), candidates.end(), point) == candidates.end()) {
            candidates.push_back(point);
        }
    }
    RECT panel{};
    GetWindowRect(Item(kDisplayId), &panel);
    // Every pixel of the gem that is not white lies on the panel, centred on the point.
    const auto gemAt = [&](const Image& shot, Point point) {
        for (int32_t y = 0; y < gem.Height(); ++y) {
            for (int32_t x = 0; x < gem.Width(); ++x) {
                const Bgr pixel = gem.At(x, y);
                if (pixel == Bgr{255, 255, 255}) continue;
                if (shot.AtOrBlack(point.x - 12 + x, point.y - 12 + y) != pixel) return false;
            }
        }
        return true;
    };

    const Image before = CaptureScreen(panel);
    for (const Point point : candidates) EXPECT_FALSE(gemAt(before, point));

    Click(kShowHintId);
    std::vector<Point> marked;
    const DWORD start = GetTickCount();
    while (marked.empty() && GetTickCount() - start < 10000) {
        const Image shot = CaptureScreen(panel);
        for (const Point point : candidates) {
            if (gemAt(shot, point)) marked.push_back(point);
        }
        if (!marked.empty()) {
            SaveScreenshot("main-window-hint");
            SaveScreenshot("desktop-hint", true);
        }
    }
    ASSERT_EQ(marked.size(), 1u) << "the gem must mark exactly one button's point";
    hintPoint_ = marked.front();
}

TEST_F(SolvaneProgramTest, PlayHintMakesExactlyOneMove) {
    ASSERT_TRUE(WaitForLabel(mainWindow_, 0, "Monitoring game...", kStartLimitMs));
    ASSERT_TRUE(table_->Events("press").empty());
    Click(kPlayHintId);
    const DWORD start = GetTickCount();
    while (table_->Events("press").empty() && GetTickCount() - start < kMoveLimitMs) Sleep(100);
    ASSERT_EQ(table_->Events("press").size(), 1u) << "no move was made";

    // The run ends by itself after its one move: the buttons come back and the monitor reports.
    while ((!IsWindowEnabled(Item(kPlayHintId)) ||
            LabelText(mainWindow_, 0) != "Monitoring game...") &&
           GetTickCount() - start < kMoveLimitMs) {
        Sleep(100);
    }
    EXPECT_TRUE(IsWindowEnabled(Item(kPlayHintId)));
    EXPECT_TRUE(IsWindowEnabled(Item(kShowHintId)));
    // Long enough for a run that failed to stop to press again at the fastest speed.
    Sleep(3000);
    const std::vector<std::string> presses = table_->Events("press");
    ASSERT_EQ(presses.size(), 1u);

    // "T press CODE X Y": the button pressed is the one Show Hint marked.
    if (hintPoint_) {
        int32_t slot = -1;
        std::sscanf(presses.front().c_str(), "%*u press %d", &slot);
        std::string log;
        for (const std::string& line : table_->LogLines()) log += line + "\n";
        EXPECT_EQ(HintDisplayModel::PointOf(slot), *hintPoint_)
            << "marked (" << hintPoint_->x << ", " << hintPoint_->y
            << "), pressed: " << presses.front() << "\nPracticeTable's log:\n"
            << log;
    }
}

TEST_F(SolvaneProgramTest, AutoPlayPlaysOnUntilItsButtonStopsIt) {
    ASSERT_TRUE(WaitForLabel(mainWindow_, 0, "Monitoring game...", kStartLimitMs));
    const size_t pressesBefore = table_->Events("press").size();
    Click(kAutoPlayId);
    EXPECT_TRUE(ShowsPicture(kAutoPlayId, kStopPicture));
    EXPECT_FALSE(IsWindowEnabled(Item(kShowHintId)));
    EXPECT_FALSE(IsWindowEnabled(Item(kPlayHintId)));
    const DWORD start = GetTickCount();
    while (table_->Events("press").size() < pressesBefore + 2 &&
           GetTickCount() - start < 2 * kMoveLimitMs) {
        Sleep(100);
    }
    EXPECT_GE(table_->Events("press").size(), pressesBefore + 2) << "AutoPlay stopped playing";
    EXPECT_EQ(LabelText(mainWindow_, 0), "Playing...");

    Click(kAutoPlayId);
    EXPECT_TRUE(ShowsPicture(kAutoPlayId, kAutoPlayPicture));
    EXPECT_TRUE(IsWindowEnabled(Item(kShowHintId)));
    EXPECT_TRUE(IsWindowEnabled(Item(kPlayHintId)));
    const size_t pressesAtStop = table_->Events("press").size();
    Sleep(3000);
    EXPECT_EQ(table_->Events("press").size(), pressesAtStop) << "AutoPlay went on after the stop";
    EXPECT_TRUE(WaitForLabel(mainWindow_, 0, "Monitoring game...", kStartLimitMs));
}

TEST_F(SolvaneProgramTest, CollapseShowsOnlyTheButtonsAndExpandBringsThePanelBack) {
    RECT expanded{};
    GetWindowRect(mainWindow_, &expanded);
    const RECT showHint = ClientPlace(mainWindow_, Item(kShowHintId));
    EXPECT_TRUE(EdgeShowsBackgroundFrom(0));

    Click(kCollapseId);
    RECT collapsed{};
    GetWindowRect(mainWindow_, &collapsed);
    EXPECT_EQ(SizeOf(collapsed).cy, SizeOf(expanded).cy - kCollapseRows);
    EXPECT_EQ(SizeOf(collapsed).cx, SizeOf(expanded).cx);
    EXPECT_EQ(collapsed.top, expanded.top);
    EXPECT_FALSE(IsWindowVisible(Item(kDisplayId)));
    EXPECT_FALSE(IsWindowEnabled(Item(kShowHintId)));
    EXPECT_EQ(TextOf(Item(kCollapseId)), "Expand");
    EXPECT_EQ(ClientPlace(mainWindow_, Item(kShowHintId)).top, showHint.top - kCollapseRows);
    Sleep(500);
    EXPECT_TRUE(EdgeShowsBackgroundFrom(kCollapseRows));
    SaveScreenshot("main-window-collapsed");

    // Show Hint belongs to the expanded window: stopping AutoPlay while collapsed leaves it off,
    // and expanding while AutoPlay runs brings the panel back with Show Hint still off.
    Click(kAutoPlayId);
    EXPECT_FALSE(IsWindowEnabled(Item(kPlayHintId))) << "AutoPlay did not start";
    Click(kAutoPlayId);
    EXPECT_TRUE(IsWindowEnabled(Item(kPlayHintId))) << "AutoPlay did not stop";
    EXPECT_FALSE(IsWindowEnabled(Item(kShowHintId)));
    Click(kAutoPlayId);
    Click(kCollapseId);
    RECT again{};
    GetWindowRect(mainWindow_, &again);
    EXPECT_EQ(SizeOf(again).cy, SizeOf(expanded).cy);
    EXPECT_TRUE(IsWindowVisible(Item(kDisplayId)));
    EXPECT_FALSE(IsWindowEnabled(Item(kShowHintId)));
    Click(kAutoPlayId);
    EXPECT_TRUE(IsWindowEnabled(Item(kShowHintId)));
    EXPECT_EQ(TextOf(Item(kCollapseId)), "Collapse");
    EXPECT_EQ(ClientPlace(mainWindow_, Item(kShowHintId)).top, showHint.top);
    Sleep(500);
    EXPECT_TRUE(EdgeShowsBackgroundFrom(0));
}

// Without a game on the desktop, and with settings that turn the defaults round.
TEST(SolvaneProgramSettings, NotOnTopAndAMissingSoundStartQuietlyAndFindNoGame) {
    SolvaneProcess program(SOLVANE_EXE,
                           "[GENERAL]\r\nAlwaysOnTop:=0\r\n"
                           "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=missing.wav\r\n");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(window, nullptr) << program.Failure();
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(LabelText(window, 2), "Games: 0");
    EXPECT_TRUE(WaitForLabel(window, 0, "Game Not Found", kStartLimitMs))
        << "label 0 reads \"" << LabelText(window, 0) << "\"";
    EXPECT_TRUE(program.Running());
}

// A template picture beside the program that cannot be read: rather than watch the game half
// blind, the program does not start, and its message names the picture.
TEST(SolvaneProgramSettings, AnUnreadableTemplateStopsTheStartWithAMessageNamingIt) {
    SolvaneProcess program(SOLVANE_EXE, "", SolvaneProcess::Companions::kAlong,
                           {{"templates\\988.bmp", "not a bitmap"}});
    const HWND message = program.WaitForMainWindow(kStartLimitMs);
    ASSERT_NE(message, nullptr) << program.Failure();
    EXPECT_EQ(ClassOf(message), "#32770");
    EXPECT_EQ(TextOf(message), "Solvane");
    std::string text;
    for (HWND child = GetWindow(message, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        text += TextOf(child);
    }
    EXPECT_NE(text.find("cannot start"), std::string::npos) << text;
    EXPECT_NE(text.find("988"), std::string::npos) << text;
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(testing_win32::WaitUntil([&program] { return !program.Running(); }, 30000));
    EXPECT_EQ(program.Failure(), "the program ended with exit code 1");
}

// The screen's resolution as Wine takes it, from the registry at a program's start, for the life
// of the object; the value that was there before comes back afterwards.
class ScreenPpiScope {
  public:
    explicit ScreenPpiScope(DWORD ppi) {
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                            nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        DWORD size = sizeof(previous_);
        hadValue_ = RegQueryValueExW(key_, kValue, nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(&previous_), &size) == ERROR_SUCCESS;
        set_ = RegSetValueExW(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&ppi),
                              sizeof(ppi)) == ERROR_SUCCESS;
    }
    ~ScreenPpiScope() {
        if (key_ == nullptr) return;
        if (hadValue_) {
            RegSetValueExW(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_),
                           sizeof(previous_));
        } else {
            RegDeleteValueW(key_, kValue);
        }
        RegCloseKey(key_);
    }
    ScreenPpiScope(const ScreenPpiScope&) = delete;
    ScreenPpiScope& operator=(const ScreenPpiScope&) = delete;

    bool Set() const { return set_; }

  private:
    static constexpr const wchar_t* kValue = L"LogPixels";
    HKEY key_ = nullptr;
    DWORD previous_ = 0;
    bool hadValue_ = false;
    bool set_ = false;
};

class SolvaneResolutionTest : public ::testing::TestWithParam<DWORD> {};

// Above 96 pixels per inch the window takes the scaled size of the background picture and the
// panel its scaled place, from a real start of the program at that resolution.
TEST_P(SolvaneResolutionTest, AboveNinetySixTheWindowAndThePanelTakeTheScaledLayout) {
    const DWORD ppi = GetParam();
    std::optional<ScreenPpiScope> resolution(std::in_place, ppi);
    ASSERT_TRUE(resolution->Set());
    SolvaneProcess program(SOLVANE_EXE, "");
    const HWND window = program.WaitForMainWindow(kStartLimitMs);
    // The program read the resolution at its start; the window's start-up is done once it shows.
    resolution.reset();
    ASSERT_NE(window, nullptr) << program.Failure();

    const WindowResolutionLayout layout = LayoutForResolution(static_cast<int32_t>(ppi));
    ASSERT_TRUE(layout.resize);
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(SizeOf(outer).cx, layout.windowWidth);
    EXPECT_EQ(SizeOf(outer).cy, layout.windowHeight);
    const RECT display = ClientPlace(window, GetDlgItem(window, kDisplayId));
    EXPECT_EQ(display.left, layout.displayRect.left);
    EXPECT_EQ(display.top, layout.displayRect.top);
    EXPECT_EQ(display.right, layout.displayRect.right);
    EXPECT_EQ(display.bottom, layout.displayRect.bottom);
}

// 1.18, 1.21 and 1.39 times the background's height.
INSTANTIATE_TEST_SUITE_P(Table, SolvaneResolutionTest, ::testing::Values(120, 144, 192));

}  // namespace
}  // namespace solvane
