// Which window is searched for the game, its confirmation, and the descendant searches.

#include <gtest/gtest.h>

#include "platform/fake/fake_system.h"
#include "table/game_screen.h"
#include "table/window_discovery.h"
#include "tests/table/desktop_fixture.h"
#include "tools/practice-table/scene.h"

namespace solvane::testing {
namespace {

using platform::WindowHandle;

TEST_F(DesktopTest, CandidateRulesForSizeClassTitleAndState) {
    struct CandidateCase {
        const char* name;
        int32_t width;
        int32_t height;
        const char* className;
        const char* title;
        bool minimised;
        bool hidden;
        bool candidate;
    };
    const CandidateCase cases[] = {
        {"451 x 401 browser", 451, 401, kChromeClass, "Game", false, false, true},
        {"450 pixels wide", 450, 700, kChromeClass, "Game", false, false, false},
        {"400 pixels high", 800, 400, kChromeClass, "Game", false, false, false},
        {"Store title", 800, 600, kChromeClass, "Microsoft Store - Apps", false, false, false},
        {"no title", 800, 600, kChromeClass, "", false, false, false},
        {"minimised", 800, 600, kChromeClass, "Game", true, false, false},
        {"hidden", 800, 600, kChromeClass, "Game", false, true, false},
        {"dialog class", 800, 600, "#32770", "Save", false, false, false},
        {"Button inside a longer class", 800, 600, "MyButtonHost", "Game", false, false, false},
        {"lower-case button is another text", 800, 600, "mybuttonhost", "Game", false, false, true},
        {"shell", 800, 600, "Shell_TrayWnd", "Taskbar", false, false, false},
        {"Qt tool", 800, 600, "Qt5QWindowIcon", "Tool", false, false, false},
        {"Firefox", 800, 600, "MozillaWindowClass", "Game", false, false, true},
    };
    for (const CandidateCase& c : cases) {
        const WindowHandle window = AddPlain(10, 10, c.width, c.height, c.className, c.title);
        system_.desktop.SetMinimized(window, c.minimised);
        system_.desktop.SetVisible(window, !c.hidden);
        const std::vector<WindowHandle> candidates = EnumerateGameCandidates();
        EXPECT_EQ(candidates.size() == 1 && candidates[0] == window, c.candidate) << c.name;
        system_.desktop.RemoveWindow(window);
    }
}

TEST_F(DesktopTest, CandidatesComeTopFirstAndTheProgramsOwnWindowIsSkipped) {
    const WindowHandle bottom = AddPlain(0, 0, 800, 600, "A", "bottom");
    const WindowHandle middle = AddPlain(0, 0, 800, 600, "B", "middle");
    const WindowHandle top = AddPlain(0, 0, 800, 600, "C", "top");
    EXPECT_EQ(EnumerateGameCandidates(), (std::vector<WindowHandle>{top, middle, bottom}));

    GameScreen screen;
    ASSERT_TRUE(screen.SelectGameWindow());
    EXPECT_EQ(screen.GameWindow(), top);
    GameSearch.programWindow = top;
    ASSERT_TRUE(screen.SelectGameWindow());
    EXPECT_EQ(screen.GameWindow(), middle);
}

TEST_F(DesktopTest, NoCandidateMeansNoGameWindowAndABlankRead) {
    AddPlain(0, 0, 300, 300);
    GameScreen screen;
    TableCards.assign(7, card('a', 's'));
    EXPECT_FALSE(screen.SelectGameWindow());
    EXPECT_FALSE(screen.HasGameWindow());
    EXPECT_EQ(screen.ReadTable(), StateWith({}));
    EXPECT_EQ(TableCards.size(), 7u);
}

TEST_F(DesktopTest, BrowserBehindAnotherLargeWindowIsNotSearchedUntilOnTop) {
    const WindowHandle game = AddGame(SceneFrom("kind table"), 40, 30);
    const WindowHandle editor = AddPlain(100, 100, 900, 700);
    GameScreen screen;
    EXPECT_EQ(SearchUntilFound(screen), -1);
    EXPECT_EQ(screen.GameWindow(), editor);
    system_.desktop.SetForegroundWindow(game);
    EXPECT_GT(SearchUntilFound(screen), 0);
    EXPECT_EQ(screen.GameWindow(), game);
}

TEST_F(DesktopTest, AnchorIsConfirmedOnlyWhereItShows) {
    const WindowHandle game = AddGame(SceneFrom("kind table"), 40, 30);
    GameScreen screen;
    ASSERT_GT(SearchUntilFound(screen), 0);
    EXPECT_EQ(GameSearch.confirmedGameWindow, WindowHandle::None);

    // A small window (no candidate) over the anchor point: the confirmation fails once.
    const Point a = screen.Anchor();
    const WindowHandle cover = AddPlain(40 + a.x - 20, 30 + a.y - 20, 60, 60, "Popup", "tip");
    EXPECT_FALSE(screen.FindGameArea());
    EXPECT_FALSE(screen.HasGameWindow());
    EXPECT_EQ(screen.Anchor(), (Point{0, 0}));

    system_.desktop.RemoveWindow(cover);
    ASSERT_GT(SearchUntilFound(screen), 0);
    EXPECT_TRUE(screen.SelectGameWindow());
    EXPECT_EQ(GameSearch.confirmedGameWindow, game);
}

TEST_F(DesktopTest, ConfirmedWindowIsKeptBehindOthersButDroppedWhenMinimised) {
    const WindowHandle game = AddGame(SceneFrom("kind table"), 40, 30);
    GameScreen screen;
    ASSERT_GT(SearchUntilFound(screen), 0);
    ASSERT_TRUE(screen.FindGameArea());
    ASSERT_EQ(GameSearch.confirmedGameWindow, game);
    EXPECT_TRUE(screen.IsGameForeground());

    // Covered by a larger window it is still the one selected; only the foreground test fails.
    const WindowHandle editor = AddPlain(0, 0, 1200, 900);
    EXPECT_TRUE(screen.SelectGameWindow());
    EXPECT_EQ(screen.GameWindow(), game);
    EXPECT_FALSE(screen.IsGameForeground());
    screen.BringGameToFront();
    EXPECT_TRUE(screen.IsGameForeground());

    system_.desktop.SetMinimized(game, true);
    EXPECT_FALSE(screen.FindGameArea());
    EXPECT_EQ(GameSearch.confirmedGameWindow, WindowHandle::None);
    EXPECT_TRUE(screen.SelectGameWindow());
    EXPECT_EQ(screen.GameWindow(), editor);
}

// The game's browser closed with no other window about: the failed choices forget it, so a new
// game window, once found, is confirmed in the next pass instead of being lost once more then.
TEST_F(DesktopTest, AClosedConfirmedWindowIsForgottenBeforeANewGameAppears) {
    const WindowHandle first = AddGame(SceneFrom("kind table"), 40, 30);
    GameScreen screen;
    ASSERT_GT(SearchUntilFound(screen), 0);
    ASSERT_TRUE(screen.FindGameArea());
    ASSERT_EQ(GameSearch.confirmedGameWindow, first);

    system_.desktop.RemoveWindow(first);
    for (int pass = 0; pass < 3; ++pass) EXPECT_FALSE(screen.FindGameArea());
    EXPECT_EQ(GameSearch.confirmedGameWindow, WindowHandle::None);

    const WindowHandle second = AddGame(SceneFrom("kind table"), 60, 20);
    ASSERT_GT(SearchUntilFound(screen), 0);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_TRUE(screen.FindGameArea());
        EXPECT_EQ(screen.GameWindow(), second);
    }
    EXPECT_EQ(GameSearch.confirmedGameWindow, second);
}

TEST_F(DesktopTest, DescendantSearchesIgnoreCaseAndTakeTheFirstInOrder) {
    const WindowHandle top = AddPlain(0, 0, 800, 600);
    const WindowHandle frame = system_.desktop.AddChild(top, {0, 0, 800, 600}, "Frame", "");
    const WindowHandle first =
        system_.desktop.AddChild(frame, {0, 0, 10, 10}, "Chrome_RenderWidgetHostHWND", "");
    const WindowHandle second = system_.desktop.AddChild(
        top, {0, 0, 10, 10}, "chrome_renderwidgethosthwnd", "Microsoft Edge");
    EXPECT_EQ(FindChildByClass(top, "RENDERWIDGET"), first);
    EXPECT_EQ(FindChildByTitle(top, "microsoft edge"), second);
    EXPECT_EQ(FindChildByTitle(top, "Firefox"), WindowHandle::None);
    // Windows without a title are skipped even for an empty text.
    EXPECT_EQ(FindChildByTitle(top, ""), second);
    EXPECT_EQ(FindChildByClass(WindowHandle::None, "Frame"), WindowHandle::None);
}

}  // namespace
}  // namespace solvane::testing
