#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/practice-table/element_places.h"
#include "tools/practice-table/practice_game.h"
#include "tools/practice-table/session_log.h"
#include "tools/practice-table/table_session.h"
#include "tools/practice-table/window_fit.h"

namespace solvane::practice {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

Point Middle(Rect r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The first clickable element the screen shows, as a player who always takes it.
int32_t FirstClickable(const Scene& scene) {
    for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
        if (ReaderClickRect(scene, slot)) return slot;
    }
    return -1;
}

// A session whose log lines land in a list.
struct LoggedSession {
    explicit LoggedSession(uint64_t seed, std::optional<Scene> start = std::nullopt)
        : session(
              seed, start, [this](const std::string& line) { lines.push_back(line); }, 100) {}

    std::vector<std::string> lines;
    TableSession session;
};

TEST(SessionLogTest, LinesHaveTheirFixedShape) {
    Scene scene;
    scene.shown[BetButton] = 'X';
    scene.shown[CheckButton] = 'X';
    scene.shown[FoldButton] = 'X';
    scene.cards[0] = {'a', 'h'};
    scene.cards[1] = {'t', 'd'};
    EXPECT_EQ(StateLine(5, scene), "5 state ...................X.XX... cards ah td .. .. .. .. ..");
    EXPECT_EQ(PressLine(12, FoldButton, {300, 650}), "12 press 22 300 650");
    EXPECT_EQ(MissLine(4294967295u, {-3, 7}), "4294967295 miss -3 7");
    EXPECT_EQ(ZoomResetKeyLine(1), "1 key ctrl+0");
    EXPECT_EQ(ResizeLine(0, 869, 720), "0 resize 869 720");
    EXPECT_EQ(GameEndLine(9, 2), "9 game-end 2");
}

// The table reaches 216 pixels right of and 130 below its anchor at (600, 260) in the game, and
// the game starts at the content origin (8, 112) until the content is wider than 848: the
// window needs 8 + 600 + 216 + 9 = 833 by 112 + 260 + 130 + 9 = 511.
TEST(WindowFitTest, SizesGrowToTheTableAndStopAtTheLargestWindow) {
    const struct {
        WindowSize asked;
        WindowSize fitted;
    } cases[] = {
        {{100, 100}, {833, 511}}, {{833, 511}, {833, 511}},     {{864, 720}, {864, 720}},
        {{-5, 700}, {833, 700}},  {{5000, 3000}, {4096, 3000}}, {{900, 9000}, {900, 4096}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitWindowSize(Scene{}, c.asked.width, c.asked.height), c.fitted)
            << c.asked.width << " x " << c.asked.height;
    }
    Scene smallest;
    smallest.windowWidth = 833;
    smallest.windowHeight = 511;
    EXPECT_EQ(ValidateScene(smallest), "");
    Scene narrower = smallest;
    --narrower.windowWidth;
    EXPECT_NE(ValidateScene(narrower), "");
    Scene lower = smallest;
    --lower.windowHeight;
    EXPECT_NE(ValidateScene(lower), "");
}

TEST(WindowFitTest, AContentOriginTheTableCannotFitIsReported) {
    Scene frame;
    EXPECT_TRUE(GameFits(frame));
    frame.contentOrigin = {3500, 112};
    frame.windowWidth = 4000;
    EXPECT_FALSE(GameFits(frame));
    EXPECT_EQ(FitWindowSize(frame, 500, 500), (WindowSize{4000, 720}));
}

// Plays several games by always pressing the first clickable element, and checks that the log
// tells each press, each game's end (an end screen shows Play Again or the yellow button) and
// each new screen, in that order.
TEST(TableSessionTest, PlayingLogsEveryPressEveryEndAndEveryScreen) {
    int32_t endsSeen = 0;
    for (uint64_t seed = 0; seed < 6; ++seed) {
        LoggedSession logged(seed);
        ASSERT_EQ(logged.lines, std::vector<std::string>{StateLine(100, logged.session.Shown())});
        for (uint32_t tick = 200; tick < 200 + 60; ++tick) {
            const Scene before = logged.session.Shown();
            const int32_t slot = FirstClickable(before);
            ASSERT_GE(slot, 0) << ShownState(before);
            const Point point = Middle(*ReaderClickRect(before, slot));
            const size_t linesBefore = logged.lines.size();
            const int32_t endsBefore = logged.session.GamesEnded();
            ASSERT_TRUE(logged.session.Press(point, tick));

            const Scene& after = logged.session.Shown();
            const bool endScreen = Shows(after, PlayAgainButton) || Shows(after, YellowButton);
            std::vector<std::string> expected{PressLine(tick, slot, point)};
            if (endScreen) expected.push_back(GameEndLine(tick, endsBefore + 1));
            const std::vector<std::string> added(logged.lines.begin() + linesBefore,
                                                 logged.lines.end());
            ASSERT_EQ(added.size(), expected.size() + 1) << "seed " << seed << " tick " << tick;
            EXPECT_EQ(std::vector(added.begin(), added.end() - 1), expected);
            EXPECT_EQ(logged.session.GamesEnded(), endsBefore + (endScreen ? 1 : 0));

            const std::vector<std::string> state = Words(added.back());
            ASSERT_EQ(state.size(), 11u) << added.back();
            EXPECT_EQ(state[1], "state");
            EXPECT_EQ(state[2], ShownState(after));
            EXPECT_EQ(state[3], "cards");
            for (size_t i = 0; i < after.cards.size(); ++i) {
                const std::string card{after.cards[i].rank, after.cards[i].suit};
                EXPECT_EQ(state[4 + i], card);
            }
        }
        endsSeen += logged.session.GamesEnded();
    }
    EXPECT_GT(endsSeen, 6);
}

TEST(TableSessionTest, APressOnNothingIsAMissAndChangesNothing) {
    LoggedSession logged(4);
    const Scene before = logged.session.Shown();
    EXPECT_FALSE(logged.session.Press({0, 0}, 150));
    EXPECT_EQ(logged.lines.back(), "150 miss 0 0");
    EXPECT_EQ(logged.lines.size(), 2u);
    EXPECT_EQ(ShownState(logged.session.Shown()), ShownState(before));
    EXPECT_EQ(logged.session.Shown().cards, before.cards);
}

TEST(TableSessionTest, AStartSceneIsShownUntilItsElementIsPressedThenTheGameIsDealtInItsFrame) {
    Scene start;
    start.windowWidth = 900;
    start.windowHeight = 760;
    start.shown[OkButton] = 'X';
    LoggedSession logged(11, start);
    EXPECT_EQ(logged.lines.front(),
              "100 state .............X............ cards .. .. .. .. .. .. ..");

    EXPECT_FALSE(logged.session.Press({5, 5}, 120));
    EXPECT_EQ(logged.lines.back(), "120 miss 5 5");
    EXPECT_TRUE(Shows(logged.session.Shown(), OkButton));

    const Point ok = Middle(*ReaderClickRect(start, OkButton));
    EXPECT_TRUE(logged.session.Press(ok, 130));
    const PracticeGame dealt(11, start);
    ASSERT_EQ(logged.lines.size(), 4u);
    EXPECT_EQ(logged.lines[2], PressLine(130, OkButton, ok));
    EXPECT_EQ(logged.lines[3], StateLine(130, dealt.CurrentScene()));
    EXPECT_EQ(logged.session.Shown().windowWidth, 900);
    EXPECT_EQ(logged.session.Shown().windowHeight, 760);
}

TEST(TableSessionTest, AStartSceneTooSmallForTheTableGrowsToIt) {
    Scene start;
    start.kind = SceneKind::NoGame;
    start.windowWidth = 300;
    start.windowHeight = 300;
    ASSERT_EQ(ValidateScene(start), "");
    LoggedSession logged(2, start);
    EXPECT_EQ(logged.session.Shown().windowWidth, 833);
    EXPECT_EQ(logged.session.Shown().windowHeight, 511);
}

TEST(TableSessionTest, ResizesFollowTheWindowWithinTheTablesLimitsAndLastAcrossScreens) {
    LoggedSession logged(5);
    EXPECT_EQ(logged.session.Resize(1000, 800, 300), (WindowSize{1000, 800}));
    EXPECT_EQ(logged.lines.back(), "300 resize 1000 800");
    EXPECT_EQ(ContentRect(logged.session.Shown()), (Rect{8, 112, 991, 791}));
    EXPECT_EQ(ValidateScene(logged.session.Shown()), "");

    const size_t lines = logged.lines.size();
    logged.session.Resize(1000, 800, 310);
    EXPECT_EQ(logged.lines.size(), lines) << "the same size again is no event";

    EXPECT_EQ(logged.session.Resize(10, 10, 320), (WindowSize{833, 511}));
    EXPECT_EQ(logged.lines.back(), "320 resize 833 511");
    EXPECT_EQ(ValidateScene(logged.session.Shown()), "");

    const Scene before = logged.session.Shown();
    const int32_t slot = FirstClickable(before);
    ASSERT_TRUE(logged.session.Press(Middle(*ReaderClickRect(before, slot)), 330));
    EXPECT_EQ(logged.session.Shown().windowWidth, 833);
    EXPECT_EQ(logged.session.Shown().windowHeight, 511);
}

TEST(TableSessionTest, TheZoomResetKeyIsLogged) {
    LoggedSession logged(1);
    logged.session.ZoomResetKey(77);
    EXPECT_EQ(logged.lines.back(), "77 key ctrl+0");
}

}  // namespace
}  // namespace solvane::practice
