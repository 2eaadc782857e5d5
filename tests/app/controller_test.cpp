// The controller while AutoPlay is off: start-up, the monitor and its labels, the report window,
// Show Hint and its wait for the worker, the game counter and the tray timer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/controller.h"
#include "settings/ini_profile_file.h"
#include "settings/settings.h"
#include "table/element_layout.h"
#include "table/game_search_state.h"
#include "table/play_flags.h"
#include "table/unread_pictures.h"
#include "tests/app/controller_fixture.h"

namespace solvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kTeachOffer[] = "Not recognised? Options: Teach Solvane";

// The controller as run from a program folder of its own, where unread pictures are kept.
class UnreadGameTest : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        fs::remove_all(folder_);
        services_ = platform::Current();
        services_.profile = &profile_;
        scope_.emplace(services_);
    }
    void TearDown() override {
        scope_.reset();
        fs::remove_all(folder_);
        ControllerTest::TearDown();
    }
    size_t KeptPictures() const {
        return UnreadPictures(folder_ / kUnreadPictureFolder).Pictures().size();
    }

    const fs::path folder_ =
        fs::temp_directory_path() / ("solvane-unread-" + std::to_string(::getpid()));
    settings::IniProfileFile profile_{(folder_ / "Solvane.exe").string()};
    platform::Services services_;
    std::optional<platform::ServicesScope> scope_;
};

// A game window that shows no game for a minute: the user is offered, once a run, to teach
// Solvane the look, and the offer goes when the game turns up. With KeepUnreadPictures each such
// minute keeps one picture beside the program; without it, none.
TEST_F(UnreadGameTest, AMinuteWithoutTheGameOffersTeachingOnceAndKeepsOnePicture) {
    Settings.KeepUnreadPictures = true;
    ShowScene(SceneFrom("kind none"));
    controller_.InitState();
    controller_.StartTimers();
    RunFor(59000);
    EXPECT_EQ(host_.labels[kTeachOfferLabel], "");
    EXPECT_EQ(KeptPictures(), 0U);
    RunFor(2000);
    EXPECT_EQ(host_.labels[kActivityLabel], "Searching for game area");
    EXPECT_EQ(host_.labels[kTeachOfferLabel], kTeachOffer);
    EXPECT_EQ(KeptPictures(), 1U);
    RunFor(90000);
    EXPECT_EQ(KeptPictures(), 1U);

    ShowState({CallButton});
    ASSERT_TRUE(RunUntil([this] { return screen_.IsGameAreaFound(); }, 5000));
    RunFor(500);
    EXPECT_EQ(host_.labels[kTeachOfferLabel], "");

    // A second minute without the game keeps its own picture but is not offered again.
    ShowScene(SceneFrom("kind none"));
    RunFor(62000);
    EXPECT_EQ(host_.labels[kTeachOfferLabel], "");
    EXPECT_EQ(KeptPictures(), 2U);
}

TEST_F(UnreadGameTest, WithoutKeepUnreadPicturesTheOfferComesAndNoPictureIsKept) {
    ShowScene(SceneFrom("kind none"));
    controller_.InitState();
    controller_.StartTimers();
    RunFor(61000);
    EXPECT_EQ(host_.labels[kTeachOfferLabel], kTeachOffer);
    EXPECT_FALSE(fs::exists(folder_ / kUnreadPictureFolder));
}

// A table whose board shows its second card at the third place too, as a misdrawn or misread
// screen may: the board's print copied from one place onto the next.
Image BoardWithACardTwice() {
    practice::Scene scene;
    scene.shown = StateWith({CallButton, FoldButton});
    scene.cards[0] = {'q', 's'};
    scene.cards[1] = {'7', 'd'};
    scene.cards[2] = {'q', 'd'};
    scene.cards[3] = {'2', 'c'};
    scene.cards[4] = {'9', 'h'};
    Image picture = practice::RenderScene(scene);
    const Point anchor = practice::SceneAnchor(scene).value();
    for (const AnchorOffsets& box : {RankGlyphBox(3), SuitGlyphBox(3)}) {
        const Rect from = box.At(anchor, DisplayScale());
        const int32_t shift = RankGlyphBox(4).At(anchor, DisplayScale()).left -
                              RankGlyphBox(3).At(anchor, DisplayScale()).left;
        for (int32_t y = from.top; y <= from.bottom; ++y) {
            for (int32_t x = from.left; x <= from.right; ++x) {
                picture.Set(x + shift, y, picture.At(x, y));
            }
        }
    }
    return picture;
}

// Cards no deal can show (the same card at two places) keep a picture, at most one a minute.
TEST_F(UnreadGameTest, ImpossibleCardsKeepAPictureAtMostOnceAMinute) {
    Settings.KeepUnreadPictures = true;
    ShowState({CallButton, FoldButton});
    StartController();
    system_.desktop.Find(window_)->contents = BoardWithACardTwice();
    ASSERT_TRUE(RunUntil([] { return CardsThatCannotBe(TableCards); }, 10000));
    EXPECT_EQ(KeptPictures(), 1U);
    RunFor(55000);
    EXPECT_EQ(KeptPictures(), 1U);
    RunFor(6000);
    EXPECT_EQ(KeptPictures(), 2U);
}

TEST_F(ControllerTest, StartUpWritesTheGameCountAndArmsMonitorAndClockDelay) {
    ShowState({CallButton, FoldButton});
    controller_.InitState();
    controller_.StartTimers();
    EXPECT_EQ(host_.labels[kGamesLabel], "Games: 0");
    EXPECT_EQ(host_.labels[kActivityLabel], "");
    EXPECT_EQ(host_.labels[kClockLabel], "");
    EXPECT_EQ(host_.ArmedPeriods(kMonitorTimer), (std::vector<uint32_t>{500}));
    EXPECT_EQ(host_.ArmedPeriods(kClockDelayTimer), (std::vector<uint32_t>{60000}));
    EXPECT_FALSE(controller_.clockEnabled);
    EXPECT_TRUE(controller_.stepReady);

    RunFor(60000);
    EXPECT_TRUE(controller_.clockEnabled);
    EXPECT_FALSE(host_.IsArmed(kClockDelayTimer));
    EXPECT_EQ(host_.Fired(kClockDelayTimer), (std::vector<uint32_t>{60000}));
    // The monitor ticked every 500 ms, re-armed by each tick.
    EXPECT_EQ(host_.Fired(kMonitorTimer).size(), 120U);
    EXPECT_EQ(host_.labels[kActivityLabel], "Monitoring game...");
}

TEST_F(ControllerTest, MonitorReportsAMissingGameAndAWindowWithoutTheGame) {
    controller_.InitState();
    controller_.StartTimers();
    RunFor(500);
    EXPECT_EQ(host_.labels[kActivityLabel], "Game Not Found");

    // A browser window without the game: lower case while its zoom reset is owed.
    ShowScene(SceneFrom("kind none"));
    RunFor(500);
    ASSERT_TRUE(screen_.HasGameWindow());
    ASSERT_TRUE(GameSearch.ZoomResetPending);
    EXPECT_EQ(host_.labels[kActivityLabel], "searching for game area");
    ASSERT_TRUE(RunUntil([] { return !GameSearch.ZoomResetPending; }, 10000));
    RunFor(500);
    EXPECT_EQ(host_.labels[kActivityLabel], "Searching for game area");
    EXPECT_TRUE(host_.hintStates.empty());
}

TEST_F(ControllerTest, MonitorShowsTheTableAndWithAlwaysHintTheAdvice) {
    ShowState({CallButton, FoldButton});
    StartController();
    RunFor(500);
    EXPECT_EQ(host_.display.ShownState(), StateWith({CallButton, FoldButton}));
    ASSERT_FALSE(host_.hintAdvice.empty());
    EXPECT_EQ(host_.hintAdvice.back(), engine_.Advise(StateWith({CallButton, FoldButton})));

    Settings.AlwaysHint = false;
    const size_t advised = host_.hintAdvice.size();
    RunFor(2000);
    EXPECT_EQ(host_.hintAdvice.size(), advised);
    EXPECT_EQ(host_.labels[kActivityLabel], "Monitoring game...");
}

TEST_F(ControllerTest, TheReportWindowPausesTheMonitorAndKeepsItsLabel) {
    ShowState({CallButton});
    StartController();
    RunFor(500);
    ASSERT_EQ(host_.labels[kActivityLabel], "Monitoring game...");

    // Another title of the same class does not pause it.
    const platform::WindowHandle other = AddPlain(900, 600, 200, 100, "libBRDlg", "Other");
    system_.desktop.SetForegroundWindow(window_);
    size_t reads = host_.hintStates.size();
    RunFor(1000);
    EXPECT_EQ(host_.hintStates.size(), reads + 2);
    system_.desktop.RemoveWindow(other);

    const platform::WindowHandle report =
        AddPlain(900, 600, 200, 100, "libBRDlg", "Send Bug Report");
    system_.desktop.SetForegroundWindow(window_);
    // The game goes away meanwhile; the label stays as it was.
    system_.desktop.RemoveWindow(window_);
    reads = host_.hintStates.size();
    const size_t labelWrites = host_.labelLog.size();
    RunFor(3000);
    EXPECT_EQ(host_.hintStates.size(), reads);
    EXPECT_EQ(host_.labelLog.size(), labelWrites);
    EXPECT_TRUE(host_.IsArmed(kMonitorTimer));

    // Going on, the monitor's next read finds the game gone.
    system_.desktop.RemoveWindow(report);
    RunFor(1000);
    EXPECT_EQ(host_.labels[kActivityLabel], "Game Not Found");
}

TEST_F(ControllerTest, ShowHintShowsTheTableAndTheAdvice) {
    Settings.AlwaysHint = false;
    ShowState({CallButton, FoldButton});
    StartController();
    host_.hintAdvice.clear();
    controller_.OnShowHint();
    ASSERT_EQ(host_.hintAdvice.size(), 1U);
    const Advice advice = host_.hintAdvice.front();
    ASSERT_EQ(advice.size(), 1U);
    EXPECT_EQ(host_.display.ShownState(), StateWith({CallButton, FoldButton}));
    EXPECT_EQ(host_.display.HintMarker(), HintDisplayModel::PointOf(advice.front()));
}

TEST_F(ControllerTest, ShowHintWaitsForTheWorkerAndShowsItsPoint) {
    Settings.AlwaysHint = false;
    ShowState({}, false);  // no cards in hand: the engine leaves the work to its worker
    StartController();
    workerScript.busyMs = 70;
    workerScript.point = {300, 200};
    host_.hintAdvice.clear();
    const uint32_t pressed = Now();
    controller_.OnShowHint();
    ASSERT_EQ(workerScript.launches, 1);
    EXPECT_TRUE(host_.hintAdvice.empty());
    ASSERT_TRUE(host_.IsArmed(kHintWaitTimer));

    RunFor(200);
    // Polled every 20 ms until the worker was done at 70 ms.
    EXPECT_EQ(host_.Fired(kHintWaitTimer),
              (std::vector<uint32_t>{pressed + 20, pressed + 40, pressed + 60, pressed + 80}));
    EXPECT_FALSE(host_.IsArmed(kHintWaitTimer));
    ASSERT_EQ(host_.hintAdvice.size(), 1U);
    EXPECT_EQ(host_.hintAdvice.front(), (Advice{kEngineClickPointCode}));
    EXPECT_EQ(host_.display.HintMarker(), (Point{301, 206}));
}

TEST_F(ControllerTest, ShowHintWaitShowsNothingWhenTheWorkerHasNoPoint) {
    Settings.AlwaysHint = false;
    ShowState({}, false);
    StartController();
    host_.hintAdvice.clear();
    controller_.OnShowHint();
    RunFor(200);
    EXPECT_FALSE(host_.IsArmed(kHintWaitTimer));
    EXPECT_TRUE(host_.hintAdvice.empty());
}

TEST_F(ControllerTest, ShowHintAndPlayHintAreIgnoredWhileAStepWaitsOrBeforeTheArea) {
    ShowState({CallButton});
    controller_.InitState();
    controller_.OnShowHint();
    controller_.OnPlayHint();
    EXPECT_TRUE(host_.hintStates.empty());
    EXPECT_FALSE(autoPlayOn);
    EXPECT_FALSE(playHintMode);

    StartController();
    controller_.stepReady = false;
    const size_t reads = host_.hintStates.size();
    controller_.OnShowHint();
    controller_.OnPlayHint();
    EXPECT_EQ(host_.hintStates.size(), reads);
    EXPECT_FALSE(autoPlayOn);
}

TEST_F(ControllerTest, AutoPlayDoesNotStartWithoutTheGameArea) {
    ShowScene(SceneFrom("kind none"));
    controller_.ToggleAutoPlay();
    EXPECT_FALSE(autoPlayOn);
    EXPECT_TRUE(host_.arms.empty());
    EXPECT_TRUE(host_.buttonUpdates.empty());
}

// ---- The game counter ----

TEST_F(ControllerTest, AGameEndSeenOnSeveralReadsCountsOnce) {
    ShowState({CallButton, FoldButton});
    StartController();
    ShowState({PlayAgainButton});
    RunFor(2000);
    EXPECT_EQ(controller_.gamesPlayed, 1);
    EXPECT_EQ(host_.LabelTexts(kGamesLabel), (std::vector<std::string>{"Games: 0", "Games: 1"}));

    // The next game is seen running, but with another window in front: not counted.
    ShowState({CheckButton});
    AddPlain(1000, 700, 300, 200);
    RunFor(1000);
    ShowState({YellowButton});
    RunFor(1000);
    EXPECT_EQ(controller_.gamesPlayed, 1);

    // Seen running in the foreground: the next end counts.
    system_.desktop.SetForegroundWindow(window_);
    ShowState({CheckButton});
    RunFor(1000);
    ShowState({YellowButton});
    RunFor(1000);
    EXPECT_EQ(controller_.gamesPlayed, 2);
    EXPECT_EQ(host_.labels[kGamesLabel], "Games: 2");
}

TEST_F(ControllerTest, WithThePanelOnTheLeftGameEndsAreNotCountedButTheLabelIsRewritten) {
    ShowState({CallButton});
    StartController();
    GameSearch.PanelOnLeft = true;
    controller_.UpdateGameStats(StateWith({YellowButton}));
    controller_.UpdateGameStats(StateWith({YellowButton}));
    controller_.UpdateGameStats(StateWith({CallButton}));
    controller_.UpdateGameStats(StateWith({PlayAgainButton}));
    EXPECT_EQ(controller_.gamesPlayed, 0);
    // Once per end that follows a running game, with the unchanged count.
    EXPECT_EQ(host_.LabelTexts(kGamesLabel),
              (std::vector<std::string>{"Games: 0", "Games: 0", "Games: 0"}));
}

// ---- Tray ----

TEST_F(ControllerTest, AMinimiseHidesToTheTrayAfter100MillisecondsOnlyWhenAsked) {
    controller_.OnMinimizeRequest();
    EXPECT_TRUE(host_.arms.empty());

    Settings.MinimizeToTray = true;
    const uint32_t start = Now();
    controller_.OnMinimizeRequest();
    RunFor(1000);
    EXPECT_EQ(host_.trayHides, (std::vector<uint32_t>{start + 100}));
    EXPECT_FALSE(host_.IsArmed(kTrayTimer));
}

TEST_F(ControllerTest, AMonitorPassThatThrowsStillArmsTheNextPass) {
    controller_.InitState();
    controller_.StartTimers();
    host_.failingLabelWrites = 1;
    EXPECT_THROW(controller_.OnTimer(kMonitorTimer), std::runtime_error);
    EXPECT_TRUE(host_.IsArmed(kMonitorTimer));
    RunFor(500);
    EXPECT_EQ(host_.labels[kActivityLabel], "Game Not Found");
}

TEST_F(ControllerTest, UnknownTimersAreLeftToTheWindow) {
    EXPECT_FALSE(controller_.OnTimer(111));
    EXPECT_FALSE(controller_.OnTimer(1));
    EXPECT_TRUE(controller_.OnTimer(kClockDelayTimer));
}

// ---- Helpers ----

TEST(PlayTimeTest, PeriodsByIndex) {
    const uint32_t hour = 3600000;
    const std::vector<uint32_t> expected{hour,      2 * hour,  4 * hour, 8 * hour,
                                         16 * hour, 24 * hour, 0,        0};
    for (int32_t index = 0; index <= 7; ++index) {
        EXPECT_EQ(PlayTimePeriodMs(index), expected[static_cast<size_t>(index)]) << index;
    }
    EXPECT_EQ(PlayTimePeriodMs(-1), 0U);
}

TEST(ClockTextTest, TimeOfDayRoundedToTheSecondWrappingAfter24Hours) {
    const double second = 1.0 / 86400.0;
    EXPECT_EQ(FormatClock(0.0), "00:00:00");
    EXPECT_EQ(FormatClock(61 * second), "00:01:01");
    EXPECT_EQ(FormatClock((3600 * 13 + 7) * second), "13:00:07");
    EXPECT_EQ(FormatClock(1.0 + 5 * second), "00:00:05");
    EXPECT_EQ(FormatClock(59.6 * second), "00:01:00");
    EXPECT_EQ(FormatClock(59.4 * second), "00:00:59");
}

}  // namespace
}  // namespace solvane::testing
