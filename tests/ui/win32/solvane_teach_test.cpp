// Solvane.exe's teach window under Wine, driven from outside as automation and screen readers
// drive it: through its fixed control ids with the messages a user's clicks send, list choices,
// steps as lines of text in WM_COPYDATA, and keys. A dusk table (a look the built-in pictures do
// not know) is taught from a saved picture, the set lands beside the program, and the running
// reader takes it. With SOLVANE_SCREENSHOT_DIR set, pictures of the window are saved there.

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/resource.h"
#include "base/bmp_file.h"
#include "base/display_scale.h"
#include "screen_pixels.h"
#include "solvane_process.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/scene_renderer.h"

namespace solvane {
namespace {

using practice::Scene;
using practice::Skin;
using testing_win32::SolvaneProcess;
using testing_win32::WaitUntil;

// Emulated 32-bit Wine is slow; these are limits for a hung program, not speed checks.
constexpr DWORD kStartLimitMs = 120000;
constexpr DWORD kReactLimitMs = 60000;

constexpr char kTeachTitle[] = SOLVANE_TEACH_TITLE;
constexpr ULONG_PTR kTeachCommandTag = SOLVANE_TEACH_COMMAND_TAG;
constexpr char kPictureFile[] = "shots\\dusk.bmp";
constexpr char kTeachingLabel[] = "Teaching the game's look...";

std::string Narrow(const std::wstring& text) {
    std::string narrow(text.size() * 3 + 1, '\0');
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(),
                            static_cast<int>(narrow.size()), nullptr, nullptr);
    narrow.resize(static_cast<size_t>(std::max(length, 0)));
    return narrow;
}

// Asked of the control itself: another process's GetWindowText sees only captions.
std::string TextOf(HWND window) {
    wchar_t text[1024] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return Narrow(text);
}

std::string ClassOf(HWND window) {
    char name[128] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

std::vector<std::string> ListLines(HWND list) {
    std::vector<std::string> lines;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[1024] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        lines.push_back(Narrow(text));
    }
    return lines;
}

bool AnyLineStartsWith(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

RECT ClientPlace(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The dusk table the test teaches: Bet, Call and Fold in two rows, the four and jack of clubs in
// the hole, nothing on the board, drawn at the system's scale as the program takes pictures.
// The scale the system draws at, as a browser would draw the game.
DisplayScale SystemScale() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return DisplayScale::FromDpi(dpi);
}

Scene DuskScene() {
    Scene scene;
    scene.skin = Skin::Dusk;
    scene.shown[BetButton] = 'X';
    scene.shown[CallButton] = 'X';
    scene.shown[FoldButton] = 'X';
    scene.cards[0] = {'4', 'c'};
    scene.cards[1] = {'j', 'c'};
    return practice::ScaledScene(scene, SystemScale());
}

std::string BmpBytes(const Image& image) {
    const std::vector<uint8_t> bytes = EncodeBmp(image);
    return {bytes.begin(), bytes.end()};
}

// One control of the window in tab order: its id, class and caption.
struct ControlCase {
    int id;
    const char* className;
    const char* caption;
    bool tabStop;
};

const ControlCase kControls[] = {
    {IDC_TEACH_TAKE_PICTURE, "Button", "&Take picture", true},
    {IDC_TEACH_WINDOW_LABEL, "Static", "&Window:", false},
    {IDC_TEACH_WINDOWS, "ComboBox", nullptr, true},
    {IDC_TEACH_OPEN, "Button", "&Open...", true},
    {IDC_TEACH_ZOOM_LABEL, "Static", "&Zoom:", false},
    {IDC_TEACH_ZOOM, "ComboBox", "Fit", true},
    {IDC_TEACH_PICTURE, "SolvanePictureView", nullptr, true},
    {IDC_TEACH_ANCHOR_GROUP, "Button", "Anchor", false},
    {IDC_TEACH_ANCHOR_STATUS, "Static", nullptr, false},
    {IDC_TEACH_KIND_TABLE, "Button", "T&able", true},
    {IDC_TEACH_KIND_PANEL, "Button", "&Lobby panel", false},
    {IDC_TEACH_SHOWS_GROUP, "Button", "The picture shows", false},
    {IDC_TEACH_SHOWS_FIRST, "Button", "Table artwork", true},
    {IDC_TEACH_SHOWS_FIRST + 7, "Button", "Bet", true},
    {IDC_TEACH_SHOWS_LAST, "Button", "Buttons in one row", true},
    {IDC_TEACH_CARDS_GROUP, "Button", "Cards", false},
    {IDC_TEACH_CARD_FIRST, "ComboBox", "..", true},
    {IDC_TEACH_CARD_LAST, "ComboBox", "..", true},
    {IDC_TEACH_CARDS_TEXT_LABEL, "Static", "Ca&rds:", false},
    {IDC_TEACH_CARDS_TEXT, "Edit", ".. .. .. .. .. .. ..", true},
    {IDC_TEACH_ADD, "Button", "A&dd to my set", true},
    {IDC_TEACH_RESULT, "ListBox", nullptr, true},
    {IDC_TEACH_PROGRESS_LABEL, "Static", nullptr, false},
    {IDC_TEACH_PROGRESS, "ListBox", nullptr, true},
    {IDC_TEACH_CHECK, "Button", "&Check", true},
    {IDC_TEACH_USE, "Button", "&Use this set", true},
    {IDC_TEACH_READING, "ListBox", nullptr, true},
    {IDC_TEACH_CLOSE, "Button", "Close", true},
};

// Solvane.exe with a saved dusk picture in its folder, and its teach window opened from the
// Options menu's command.
class SolvaneTeachWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = std::make_unique<SolvaneProcess>(
            SOLVANE_EXE, "", SolvaneProcess::Companions::kAlong,
            SolvaneProcess::Files{{kPictureFile, BmpBytes(practice::RenderScene(DuskScene()))}});
        main_ = program_->WaitForMainWindow(kStartLimitMs);
        ASSERT_NE(main_, nullptr) << program_->Failure();
        folder_ = std::filesystem::path(program_->ExePath()).parent_path();
        teach_ = Open();
        ASSERT_NE(teach_, nullptr) << "the teach window did not open";
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_ / "templates", ignored);
        std::filesystem::remove(folder_ / "glyphs.txt", ignored);
    }

    HWND Open() const {
        PostMessageW(main_, WM_COMMAND, ID_OPTIONS_TEACH, 0);
        HWND found = nullptr;
        WaitUntil([&] { return (found = Shown()) != nullptr; }, kReactLimitMs);
        return found;
    }
    // The program's shown teach window, owned by its main window.
    HWND Shown() const {
        for (HWND window = FindWindowExA(nullptr, nullptr, nullptr, kTeachTitle); window != nullptr;
             window = FindWindowExA(nullptr, window, nullptr, kTeachTitle)) {
            if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == main_) return window;
        }
        return nullptr;
    }
    HWND Item(int id) const { return GetDlgItem(teach_, id); }

    void Click(int id) const {
        DWORD_PTR answer = 0;
        ASSERT_TRUE(
            SendMessageTimeoutW(Item(id), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kReactLimitMs, &answer))
            << "control " << id << " did not answer";
    }
    bool Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    // A step as a line of text; the window's answer.
    bool Step(const std::string& line) const {
        COPYDATASTRUCT data{};
        data.dwData = kTeachCommandTag;
        data.cbData = static_cast<DWORD>(line.size());
        data.lpData = const_cast<char*>(line.data());
        DWORD_PTR answer = 0;
        EXPECT_TRUE(SendMessageTimeoutW(teach_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                        SMTO_ABORTIFHUNG, kReactLimitMs, &answer))
            << line;
        return answer != 0;
    }
    void Choose(int id, int index) const {
        SendMessageW(Item(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(teach_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Item(id)));
    }
    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        GetGUIThreadInfo(GetWindowThreadProcessId(teach_, nullptr), &info);
        return info.hwndFocus;
    }
    // Posts a key to the control as the keyboard would, and lets the window take it.
    void Key(HWND control, WPARAM key) const {
        PostMessageW(control, WM_KEYDOWN, key, 1);
        PostMessageW(control, WM_KEYUP, key, 0xC0000001);
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(teach_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kReactLimitMs, &answer);
    }
    void Screenshot(const std::string& name) const {
        if (std::getenv("SOLVANE_SCREENSHOT_DIR") == nullptr) return;
        // The window paints after the messages that changed it; its picture is wanted now.
        RedrawWindow(teach_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(teach_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kReactLimitMs, &answer);
        Sleep(500);
        // The client area: without a window manager the frame is not drawn.
        RECT area{};
        GetClientRect(teach_, &area);
        MapWindowPoints(teach_, nullptr, reinterpret_cast<POINT*>(&area), 2);
        EXPECT_TRUE(testing_win32::SaveScreenshotIfAsked(area, name));
    }
    // Every shown control inside the client area, and none over another but a group box's own.
    void ExpectLaidOutApart() const {
        RECT client{};
        GetClientRect(teach_, &client);
        std::vector<std::pair<int, RECT>> places;
        for (HWND child = GetWindow(teach_, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            const std::string name = ClassOf(child);
            if (!IsWindowVisible(child) || name == "ComboLBox") continue;
            const RECT place = ClientPlace(teach_, child);
            EXPECT_GT(place.right, place.left) << id;
            EXPECT_GT(place.bottom, place.top) << id;
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= client.right &&
                        place.bottom <= client.bottom)
                << id << " outside the client area";
            const bool group =
                (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX && name == "Button";
            if (!group) places.push_back({id, place});
        }
        for (size_t i = 0; i < places.size(); ++i) {
            for (size_t j = i + 1; j < places.size(); ++j) {
                RECT overlap{};
                EXPECT_FALSE(IntersectRect(&overlap, &places[i].second, &places[j].second))
                    << places[i].first << " over " << places[j].first;
            }
        }
    }

    std::unique_ptr<SolvaneProcess> program_;
    HWND main_ = nullptr;
    HWND teach_ = nullptr;
    std::filesystem::path folder_;
};

TEST_F(SolvaneTeachWindow, OpensModelessAndResizableWithEveryControlInTabOrder) {
    const LONG style = GetWindowLongW(teach_, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME) << "resizable";
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(IsWindowEnabled(main_)) << "modeless: the main window stays usable";
    EXPECT_EQ(Open(), teach_) << "the menu again brings the same window";
    EXPECT_TRUE(testing_win32::WaitForLabel(main_, 0, kTeachingLabel, kReactLimitMs))
        << "the main window says it pauses";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(main_, IDC_AUTOPLAY))) << "no AutoPlay meanwhile";

    std::vector<int> order;
    for (HWND child = GetWindow(teach_, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        order.push_back(GetDlgCtrlID(child));
    }
    size_t last = 0;
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.id);
        const HWND control = Item(c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ClassOf(control), c.className);
        if (c.caption != nullptr) {
            EXPECT_EQ(TextOf(control), c.caption);
        }
        EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0, c.tabStop);
        const size_t at =
            static_cast<size_t>(std::find(order.begin(), order.end(), c.id) - order.begin());
        EXPECT_GE(at, last) << "out of tab order";
        last = at;
    }
    // Before a picture only the ways to one are open.
    for (const int id : {IDC_TEACH_TAKE_PICTURE, IDC_TEACH_OPEN, IDC_TEACH_WINDOWS, IDC_TEACH_ZOOM,
                         IDC_TEACH_USE, IDC_TEACH_CLOSE}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    for (const int id : {IDC_TEACH_KIND_TABLE, IDC_TEACH_ADD, IDC_TEACH_CHECK,
                         IDC_TEACH_SHOWS_FIRST + 7, IDC_TEACH_CARD_FIRST}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    ExpectLaidOutApart();
    Screenshot("teach-window");
}

TEST_F(SolvaneTeachWindow, KeepsItsControlsApartAtAnySizeAndRefusesToShrinkBelowThem) {
    SetWindowPos(teach_, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    RECT small{};
    GetWindowRect(teach_, &small);
    EXPECT_GT(small.right - small.left, 200) << "kept at its minimum width";
    EXPECT_GT(small.bottom - small.top, 150) << "kept at its minimum height";
    ExpectLaidOutApart();
    const RECT smallPicture = ClientPlace(teach_, Item(IDC_TEACH_PICTURE));
    SetWindowPos(teach_, nullptr, 0, 0, small.right - small.left + 120,
                 small.bottom - small.top + 60, SWP_NOMOVE | SWP_NOZORDER);
    ExpectLaidOutApart();
    // At a high DPI the minimum may leave less than that on the screen: what the window grew by.
    RECT large{};
    GetWindowRect(teach_, &large);
    const LONG grewWidth = (large.right - large.left) - (small.right - small.left);
    const LONG grewHeight = (large.bottom - large.top) - (small.bottom - small.top);
    EXPECT_GT(grewWidth + grewHeight, 0) << "the window grew";
    const RECT largePicture = ClientPlace(teach_, Item(IDC_TEACH_PICTURE));
    EXPECT_EQ(largePicture.right - largePicture.left,
              smallPicture.right - smallPicture.left + grewWidth)
        << "the picture takes the width a larger window adds";
    EXPECT_EQ(largePicture.bottom - largePicture.top,
              smallPicture.bottom - smallPicture.top + grewHeight);
}

TEST_F(SolvaneTeachWindow, TabMovesTheFocusAndEscClosesItAndTheMainWindowWatchesAgain) {
    SetForegroundWindow(teach_);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == teach_; }, kReactLimitMs));
    ASSERT_TRUE(WaitUntil([&] { return Focus() == Item(IDC_TEACH_TAKE_PICTURE); }, kReactLimitMs))
        << "the first control has the focus";
    Key(Item(IDC_TEACH_TAKE_PICTURE), VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return Focus() == Item(IDC_TEACH_WINDOWS); }, kReactLimitMs))
        << "Tab goes on to the window list, past its label";
    Key(Focus(), VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(teach_); }, kReactLimitMs)) << "Esc closes it";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(main_, IDC_AUTOPLAY)));
    EXPECT_TRUE(WaitUntil(
        [&] {
            const std::string label = testing_win32::LabelText(main_, 0);
            return !label.empty() && label != kTeachingLabel;
        },
        kReactLimitMs))
        << "the monitor runs again";
}

TEST_F(SolvaneTeachWindow, RefusesStepsItCannotTakeAndSaysWhy) {
    const char* const steps[] = {"open shots\\none.bmp", "fly 1 2", "anchor 1", "cards ah"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(Step(step));
        EXPECT_FALSE(ListLines(Item(IDC_TEACH_RESULT)).empty()) << "the result list says why";
    }
    EXPECT_FALSE(Step("nudge 1 0")) << "no anchor to move yet";
}

TEST_F(SolvaneTeachWindow, TeachesADuskTableFromASavedPictureAndTheReaderTakesTheSet) {
    ASSERT_TRUE(Step(std::string("open ") + (folder_ / kPictureFile).string()));
    EXPECT_NE(TextOf(Item(IDC_TEACH_ANCHOR_STATUS)).find("does not find"), std::string::npos)
        << "the built-in pictures do not know dusk: " << TextOf(Item(IDC_TEACH_ANCHOR_STATUS));
    EXPECT_TRUE(Enabled(IDC_TEACH_KIND_TABLE));
    EXPECT_FALSE(Enabled(IDC_TEACH_ADD)) << "no anchor yet";

    const Point anchor = practice::TableAnchor(DuskScene());
    ASSERT_TRUE(
        Step("anchor " + std::to_string(anchor.x + 1) + " " + std::to_string(anchor.y) + " table"));
    ASSERT_TRUE(Step("nudge -1 0"));
    EXPECT_NE(TextOf(Item(IDC_TEACH_ANCHOR_STATUS))
                  .find(std::to_string(anchor.x) + ", " + std::to_string(anchor.y) + " (table)"),
              std::string::npos)
        << TextOf(Item(IDC_TEACH_ANCHOR_STATUS));
    EXPECT_TRUE(Checked(IDC_TEACH_KIND_TABLE));
    ASSERT_TRUE(Step("zoom 2"));
    EXPECT_EQ(TextOf(Item(IDC_TEACH_ZOOM)), "200 %");
    Screenshot("teach-anchor");
    ASSERT_TRUE(Step("zoom 0"));

    // What the picture shows: its places are drawn, the empty ones greyed.
    struct ElementCase {
        int index;  // in the window's boxes
        bool shown;
    };
    const ElementCase elements[] = {{7, true},  {8, true},  {10, true},  // bet, call, fold
                                    {1, false}, {2, false}, {3, false}, {4, false}};
    for (const ElementCase& e : elements) {
        const int id = IDC_TEACH_SHOWS_FIRST + e.index;
        EXPECT_EQ(Enabled(id), e.shown) << TextOf(Item(id)) << ": greyed exactly when plain";
        if (e.shown) Click(id);
        EXPECT_EQ(Checked(id), e.shown) << TextOf(Item(id));
    }
    EXPECT_TRUE(Enabled(IDC_TEACH_SHOWS_LAST)) << "the row box is there to tick on any table";
    EXPECT_FALSE(Checked(IDC_TEACH_SHOWS_LAST));
    EXPECT_TRUE(Checked(IDC_TEACH_SHOWS_FIRST)) << "the artwork is there";
    EXPECT_FALSE(Enabled(IDC_TEACH_SHOWS_FIRST)) << "and always part of a table";

    // The cards typed as read prints them, then one chosen from its list.
    ASSERT_TRUE(Step("cards 4c jc .. .. .. .. .."));
    EXPECT_EQ(TextOf(Item(IDC_TEACH_CARD_FIRST)), "4c");
    EXPECT_EQ(TextOf(Item(IDC_TEACH_CARD_FIRST + 1)), "jc");
    Choose(IDC_TEACH_CARD_FIRST + 1, 1);  // "2h"
    EXPECT_EQ(TextOf(Item(IDC_TEACH_CARDS_TEXT)), "4c 2h .. .. .. .. ..");
    ASSERT_TRUE(Step("cards 4c jc .. .. .. .. .."));
    EXPECT_EQ(TextOf(Item(IDC_TEACH_CARD_FIRST + 1)), "jc");
    Screenshot("teach-shows");

    Click(IDC_TEACH_ADD);
    const std::vector<std::string> result = ListLines(Item(IDC_TEACH_RESULT));
    EXPECT_TRUE(AnyLineStartsWith(result, "cut\t")) << "the first picture cuts";
    EXPECT_FALSE(AnyLineStartsWith(result, "refused\t"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "templates")) << "beside the program";
    EXPECT_TRUE(std::filesystem::exists(folder_ / "glyphs.txt"));

    const std::vector<std::string> progress = ListLines(Item(IDC_TEACH_PROGRESS));
    EXPECT_TRUE(AnyLineStartsWith(progress, "seen\t")) << "what was cut is seen";
    EXPECT_TRUE(AnyLineStartsWith(progress, "missing\t")) << "one picture is not a whole set";
    for (const std::string& line : progress) {
        if (line.rfind("missing\t", 0) == 0) {
            EXPECT_NE(line.find(": ", 8), std::string::npos) << "with its situation: " << line;
        }
    }
    Screenshot("teach-added");

    Click(IDC_TEACH_CHECK);
    const std::vector<std::string> reading = ListLines(Item(IDC_TEACH_READING));
    EXPECT_TRUE(AnyLineStartsWith(reading, "cards\t4c jc .. .. .. .. ..")) << reading.size();
    EXPECT_TRUE(AnyLineStartsWith(reading, "agrees\t")) << "the set reads the picture as taught";
    Screenshot("teach-check");

    Click(IDC_TEACH_USE);
    const std::vector<std::string> used = ListLines(Item(IDC_TEACH_READING));
    EXPECT_TRUE(AnyLineStartsWith(used, "in use\t"));
    EXPECT_TRUE(std::any_of(used.begin(), used.end(), [](const std::string& line) {
        return line.find("templates: ") != std::string::npos;
    })) << "the running reader uses the folder now";
}

}  // namespace
}  // namespace solvane
