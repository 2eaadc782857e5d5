// GameScreen::ClickElements: where clicks land, the waits between them and every stop rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/engine_state.h"
#include "input/mouse.h"
#include "input/random.h"
#include "table/game_screen.h"
#include "table/play_flags.h"
#include "table/press_confirmation.h"
#include "tests/table/desktop_fixture.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/scene.h"

namespace solvane::testing {
namespace {

using platform::WindowHandle;

constexpr Point kCorner{30, 20};

class ClickTest : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        SeedRandom(7);
        scene_ = SceneFrom("kind table\nshown " + StateWith({15, 18, 19, 20, 22}));
        game_ = AddGame(scene_, kCorner.x, kCorner.y);
        ASSERT_GT(SearchUntilFound(screen_), 0);
        ASSERT_EQ(screen_.ReadTable(), StateWith({15, 18, 19, 20, 22}));
        system_.input.ClearLog();
        autoPlayOn = true;
    }

    // The button-down points in window coordinates.
    std::vector<Point> Clicks() const {
        std::vector<Point> points = ButtonDownPoints();
        for (Point& p : points) p = {p.x - kCorner.x, p.y - kCorner.y};
        return points;
    }

    // The drawn element under each button-down point, -1 where a click hit none.
    std::vector<int32_t> ElementsHit() const {
        std::vector<int32_t> hit;
        for (const Point p : Clicks()) hit.push_back(practice::ElementAtPoint(scene_, p));
        return hit;
    }

    // This picture never answers a press, so each list after the first waits that answer out.
    void Click(const std::vector<int32_t>& codes) {
        system_.clock.Advance(kPressAnswerWaitMs);
        screen_.ClickElements(codes);
    }

    // The game window shows the scene from now on.
    void Show(const practice::Scene& scene) {
        scene_ = scene;
        system_.desktop.Find(game_)->contents = practice::RenderScene(scene);
    }

    static bool Inside(const Rect& r, Point p) {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    }

    practice::Scene scene_;
    WindowHandle game_ = WindowHandle::None;
    GameScreen screen_;
};

TEST_F(ClickTest, EachCodeIsClickedInsideItsRectangleAndTheCursorGoesBack) {
    const std::vector<int32_t> codes{FoldButton, CallButton, BetButton};
    Click(codes);
    EXPECT_EQ(ElementsHit(), codes);
    const std::vector<Point> clicks = Clicks();
    ASSERT_EQ(clicks.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_TRUE(Inside(screen_.ElementRect(codes[i]), clicks[i])) << codes[i];
    }
    // The last input moves the cursor back to where the user left it.
    system_.input.ClearLog();
    system_.input.SetCursor({5, 6});
    Click(std::vector<int32_t>{BetButton});
    const platform::RecordedInput& last = system_.input.Log().back();
    EXPECT_EQ(last.mouse.flags, platform::mouse_flags::kMove | platform::mouse_flags::kAbsolute);
    EXPECT_EQ(last.mouse.dx, NormalizedAbsolute(5, system_.desktop.Width()));
    EXPECT_EQ(last.mouse.dy, NormalizedAbsolute(6, system_.desktop.Height()));
}

// The ticks at which the mouse buttons went down.
std::vector<uint32_t> ButtonDownTicks(const std::vector<platform::RecordedInput>& log) {
    std::vector<uint32_t> ticks;
    for (const platform::RecordedInput& input : log) {
        if (input.mouse.flags & platform::mouse_flags::kLeftDown) ticks.push_back(input.tick);
    }
    return ticks;
}

TEST_F(ClickTest, WaitsPlaySpeedTimes301MillisecondsBetweenCodesOnly) {
    Settings.PlaySpeed = 7;
    // A reading old enough for the second look to come at once.
    system_.clock.Advance(kSteadyReadingMs);
    const uint32_t start = system_.clock.TickCount();
    screen_.ClickElements(std::vector<int32_t>{CallButton});
    EXPECT_LT(system_.clock.TickCount() - start, 100u);

    system_.input.ClearLog();
    Click(std::vector<int32_t>{CallButton, FoldButton});
    const std::vector<uint32_t> downs = ButtonDownTicks(system_.input.Log());
    ASSERT_EQ(downs.size(), 2u);
    // Between the presses: the 8 to 15 ms hold, the 20 ms before the cursor goes back, and the
    // wait of 7 x 301 ms.
    EXPECT_GE(downs[1] - downs[0], 2107u + 28u);
    EXPECT_LE(downs[1] - downs[0], 2107u + 35u + 2u);
}

TEST_F(ClickTest, StopRulesClickNothingAndTheRestHitTheirElement) {
    struct StopCase {
        const char* name;
        bool autoPlay;
        bool playAgainSetting;
        bool hintMode;
        bool foreground;
        bool buttonHeld;
        std::vector<int32_t> codes;
        std::vector<int32_t> hit;
    };
    constexpr int32_t kAgain = PlayAgainButton;
    constexpr int32_t kCall = CallButton;
    constexpr int32_t kYellow = YellowButton;
    const StopCase cases[] = {
        {"AutoPlay off", false, true, false, true, false, {kCall}, {}},
        {"play again not allowed", true, false, false, true, false, {kAgain}, {}},
        {"yellow not allowed", true, false, false, true, false, {kYellow, kCall}, {}},
        {"yellow in Play Hint", true, false, true, true, false, {kYellow}, {kYellow}},
        {"play again allowed", true, true, false, true, false, {kYellow}, {kYellow}},
        {"game not in front", true, true, false, false, false, {kCall}, {}},
        {"user holds the button", true, true, false, true, true, {kCall}, {}},
        {"empty slot is skipped", true, true, false, true, false, {12, 3, kCall}, {kCall}},
        {"unknown codes click nothing", true, true, false, true, false, {-1, 26, 99}, {}},
    };
    for (const StopCase& c : cases) {
        system_.input.ClearLog();
        autoPlayOn = c.autoPlay;
        Settings.AlwaysPlayAgain = c.playAgainSetting;
        playHintMode = c.hintMode;
        // As an AutoPlay step does: the read under the settings of the click.
        screen_.ReadTable();
        const WindowHandle other =
            c.foreground ? WindowHandle::None : AddPlain(1500, 900, 100, 100, "Popup", "tip");
        system_.input.SetKeyDown(0x01, c.buttonHeld);
        Click(c.codes);
        EXPECT_EQ(ElementsHit(), c.hit) << c.name;
        system_.input.SetKeyDown(0x01, false);
        if (other != WindowHandle::None) {
            system_.desktop.RemoveWindow(other);
            system_.desktop.SetForegroundWindow(game_);
        }
    }
}

TEST_F(ClickTest, ListStopsWhenAutoPlayEndsOrTheGameLosesTheFrontDuringAWait) {
    system_.clock.RunAfter(1000, [] { autoPlayOn = false; });
    screen_.ClickElements(std::vector<int32_t>{CallButton, FoldButton});
    EXPECT_EQ(ElementsHit(), std::vector<int32_t>{CallButton});

    system_.input.ClearLog();
    autoPlayOn = true;
    system_.clock.Advance(kPressAnswerWaitMs);
    system_.clock.RunAfter(1000, [this] { AddPlain(1500, 900, 100, 100, "Popup", "tip"); });
    screen_.ClickElements(std::vector<int32_t>{CallButton, FoldButton});
    EXPECT_EQ(ElementsHit(), std::vector<int32_t>{CallButton});
}

// Play Hint ends on this answer, so it is true only when a press was sent.
TEST_F(ClickTest, TheAnswerSaysWhetherAPressWasSent) {
    EXPECT_FALSE(screen_.ClickElements(std::vector<int32_t>{}));
    EXPECT_TRUE(screen_.ClickElements(std::vector<int32_t>{CallButton}));
    screen_.ReadTable();
    EXPECT_FALSE(screen_.ClickElements(std::vector<int32_t>{CallButton}))
        << "held back: the game has not answered the last press";
    system_.clock.Advance(kPressAnswerWaitMs);
    screen_.ReadTable();
    system_.input.RefuseInput(true);
    EXPECT_FALSE(screen_.ClickElements(std::vector<int32_t>{CallButton}))
        << "the system refused the input";
    system_.input.RefuseInput(false);
    system_.clock.Advance(kPressAnswerWaitMs);
    screen_.ReadTable();
    EXPECT_TRUE(screen_.ClickElements(std::vector<int32_t>{CallButton}));
}

// A window repainted late can still show the table as it was before the last press; pressing on
// it again would land where the game has moved on.
TEST_F(ClickTest, APressWaitsUntilTheGameHasAnsweredThePreviousOne) {
    screen_.ClickElements(std::vector<int32_t>{CallButton});
    ASSERT_EQ(ElementsHit(), std::vector<int32_t>{CallButton});

    system_.input.ClearLog();
    system_.clock.Advance(kPressAnswerWaitMs / 2);
    screen_.ReadTable();
    screen_.ClickElements(std::vector<int32_t>{CallButton});
    EXPECT_TRUE(Clicks().empty()) << "the table pressed on is still shown";

    Show(SceneFrom("kind table\nshown " + StateWith({20, 22})));
    ASSERT_EQ(screen_.ReadTable(), StateWith({20, 22}));
    screen_.ClickElements(std::vector<int32_t>{FoldButton});
    EXPECT_EQ(ElementsHit(), std::vector<int32_t>{FoldButton}) << "the game answered";

    // A press the game ignored is made again once the wait is over.
    system_.input.ClearLog();
    system_.clock.Advance(kPressAnswerWaitMs);
    screen_.ReadTable();
    screen_.ClickElements(std::vector<int32_t>{FoldButton});
    EXPECT_EQ(ElementsHit(), std::vector<int32_t>{FoldButton});
}

// The second look before a press: a picture that changed after the read, wholly or half-way
// through a repaint, is not pressed on; read again, the new table is.
TEST_F(ClickTest, ATableThatChangedAfterItWasReadIsNotPressed) {
    const Image before = system_.desktop.Find(game_)->contents;
    const practice::Scene next =
        SceneFrom("kind table\nshown " + StateWith({21, 22}) + "\ncards ah kd qs jc 2h 3h 4h");
    const Image after = practice::RenderScene(next);
    ASSERT_EQ(after.Height(), before.Height());
    Image halfDrawn = before;
    const auto half = static_cast<std::ptrdiff_t>(before.Stride()) * (before.Height() / 2);
    std::copy(after.Bytes().begin() + half, after.Bytes().end(), halfDrawn.Bytes().begin() + half);

    for (const Image* changed : std::initializer_list<const Image*>{&after, &halfDrawn}) {
        system_.desktop.Find(game_)->contents = before;
        system_.clock.Advance(kPressAnswerWaitMs);
        ASSERT_EQ(screen_.ReadTable(), StateWith({15, 18, 19, 20, 22}));
        system_.desktop.Find(game_)->contents = *changed;
        system_.input.ClearLog();
        screen_.ClickElements(std::vector<int32_t>{CallButton});
        EXPECT_TRUE(Clicks().empty()) << (changed == &after ? "new table" : "half drawn");
    }

    Show(next);
    ASSERT_EQ(screen_.ReadTable(), StateWith({21, 22}));
    screen_.ClickElements(std::vector<int32_t>{FoldButton});
    EXPECT_EQ(ElementsHit(), std::vector<int32_t>{FoldButton});
}

// A repaint held up half-way gives the same picture to two looks in quick succession; were it
// pressed on, its completion would pass for the game's answer and draw a second press. So the
// second look waits until the reading has held kSteadyReadingMs, and sees the repaint finished.
TEST_F(ClickTest, TheSecondLookWaitsUntilTheReadingHasHeldLongEnough) {
    const Image before = system_.desktop.Find(game_)->contents;
    const practice::Scene next =
        SceneFrom("kind table\nshown " + StateWith({21, 22}) + "\ncards ah kd qs jc 2h 3h 4h");
    const Image after = practice::RenderScene(next);
    Image halfDrawn = after;
    const auto half = static_cast<std::ptrdiff_t>(after.Stride()) * (after.Height() / 2);
    std::copy(before.Bytes().begin(), before.Bytes().begin() + half, halfDrawn.Bytes().begin());

    system_.desktop.Find(game_)->contents = halfDrawn;
    ASSERT_EQ(screen_.ReadTable()[FoldButton], 'X');
    system_.clock.RunAfter(kSteadyReadingMs / 2, [&] { Show(next); });
    screen_.ClickElements(std::vector<int32_t>{FoldButton});
    EXPECT_TRUE(Clicks().empty()) << "pressed on a picture half-way through a repaint";
    ASSERT_EQ(LastTableState, StateWith({21, 22}));

    // The finished picture, first read just now, is pressed once it has held long enough.
    const uint32_t finishedRead = system_.clock.TickCount();
    screen_.ClickElements(std::vector<int32_t>{FoldButton});
    EXPECT_EQ(ElementsHit(), std::vector<int32_t>{FoldButton});
    const std::vector<uint32_t> downs = ButtonDownTicks(system_.input.Log());
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_GE(downs[0] - finishedRead, kSteadyReadingMs);

    // AutoPlay switched off during the wait: nothing is pressed.
    Show(SceneFrom("kind table\nshown " + StateWith({20, 22})));
    ASSERT_EQ(screen_.ReadTable(), StateWith({20, 22}));
    system_.input.ClearLog();
    system_.clock.RunAfter(kSteadyReadingMs / 2, [] { autoPlayOn = false; });
    screen_.ClickElements(std::vector<int32_t>{FoldButton});
    EXPECT_TRUE(Clicks().empty()) << "AutoPlay was switched off";

    // The user pressed the button during the wait: no input of ours may end that hold.
    autoPlayOn = true;
    Show(SceneFrom("kind table\nshown " + StateWith({21, 22})));
    ASSERT_EQ(screen_.ReadTable(), StateWith({21, 22}));
    system_.input.ClearLog();
    system_.clock.RunAfter(kSteadyReadingMs / 2,
                           [this] { system_.input.SetKeyDown(platform::kVkLeftButton, true); });
    screen_.ClickElements(std::vector<int32_t>{FoldButton});
    EXPECT_TRUE(system_.input.Log().empty()) << "input sent while the user held the button";
    system_.input.SetKeyDown(platform::kVkLeftButton, false);
}

TEST_F(ClickTest, NoClicksWithoutTheGameArea) {
    GameScreen unsearched;
    unsearched.ClickElements(std::vector<int32_t>{CallButton});
    EXPECT_TRUE(system_.input.Log().empty());
}

TEST_F(ClickTest, EnginePointIsClickedWithinThreePixelsWhenItLiesInTheWindow) {
    const practice::Scene scene = SceneFrom("kind table");
    struct PointCase {
        ClickPoint point;
        size_t clicks;
    };
    const PointCase cases[] = {
        {{-1, -1}, 0},
        {{400, 300}, 1},
        {{3, 3}, 1},
        {{2, 300}, 0},
        {{scene.windowWidth - 3, scene.windowHeight - 3}, 1},
        {{scene.windowWidth - 2, 300}, 0},
    };
    for (const PointCase& c : cases) {
        system_.input.ClearLog();
        EngineClickPoint.Store(c.point);
        Click(std::vector<int32_t>{kEngineClickPointCode});
        const std::vector<Point> clicks = Clicks();
        ASSERT_EQ(clicks.size(), c.clicks) << c.point.x << "," << c.point.y;
        if (!clicks.empty()) {
            const Rect around{c.point.x - 3, c.point.y - 3, c.point.x + 3, c.point.y + 3};
            EXPECT_TRUE(Inside(around, clicks[0]));
        }
    }
    EngineClickPoint.Store({-1, -1});
}

}  // namespace
}  // namespace solvane::testing
