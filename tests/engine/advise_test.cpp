#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine_fixture.h"

namespace solvane {
namespace {

using testing::Cards;
using testing::StateWith;

void WaitForWorker() {
    for (int i = 0; i < 5000 && EngineBusy.load(std::memory_order_acquire); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(EngineBusy.load());
}

int launches = 0;
bool CountingLauncher(Engine* engine) {
    ++launches;
    return LaunchDetachedWorker(engine);
}
bool FailingLauncher(Engine*) {
    ++launches;
    return false;
}

class AdviseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        launches = 0;
        SetWorkerLauncher(&CountingLauncher);
        EngineBusy = false;
        OptionsChanged = false;
        TableCards.clear();
    }
    void TearDown() override {
        WaitForWorker();
        SetWorkerLauncher(nullptr);
        TableCards.clear();
    }
    Engine engine;
};

TEST_F(AdviseTest, DialogButtonsComeFirstInPositionOrder) {
    TableCards = Cards("ah ad kc 9s 2d");
    EXPECT_EQ(engine.Advise(StateWith({PlayAgainButton, BetButton})), Advice{PlayAgainButton});
    EXPECT_EQ(engine.Advise(StateWith({OkButton, StartGameButton})), Advice{OkButton});
    EXPECT_EQ(engine.Advise(StateWith({YellowButton})), Advice{YellowButton});
    EXPECT_EQ(launches, 0);
}

TEST_F(AdviseTest, NoCardsNoDialogGivesNothingAndStartsNoWorker) {
    EXPECT_EQ(engine.Advise(StateWith({BetButton})), Advice{});
    EXPECT_EQ(launches, 0);
}

TEST_F(AdviseTest, AHandIsDecidedByTheStreetRules) {
    TableCards = Cards("kh 4d kc 9s 2d");
    EXPECT_EQ(engine.Advise(StateWith({CheckButton, BetButton})), Advice{BetButton});
    TableCards = Cards("kh 4d kc 9s 2d 7h 3c");
    EXPECT_EQ(engine.Advise(StateWith({CheckButton, BetButton})), Advice{CheckButton});
    EXPECT_EQ(launches, 0);
}

TEST_F(AdviseTest, WithoutHoleCardsTheWorkerStartsOncePerChange) {
    TableCards = Cards(".. .. kc 9s 2d");
    const TableState state = StateWith({});
    EXPECT_EQ(engine.Advise(state), Advice{});
    EXPECT_EQ(launches, 1);
    WaitForWorker();
    EXPECT_EQ(EngineClickPoint.Load(), (ClickPoint{-1, -1}));

    EXPECT_EQ(engine.Advise(state), Advice{});
    EXPECT_EQ(launches, 1);  // nothing changed

    TableCards = Cards(".. .. kc 9s 2d 3h");
    engine.Advise(state);
    EXPECT_EQ(launches, 2);
}

TEST_F(AdviseTest, ADialogButtonMakesTheNextHandlessRequestStartTheWorker) {
    TableCards = Cards(".. .. kc 9s 2d");
    engine.Advise(StateWith({}));
    WaitForWorker();
    EXPECT_EQ(engine.PreviousTableState(), StateWith({}));  // recorded when the worker started
    engine.Advise(StateWith({OkButton}));
    EXPECT_TRUE(engine.PreviousTableState().empty());
    EXPECT_FALSE(Engine::CardsDiffer(engine.PreviousCards(), TableCards));  // the cards stay
    engine.Advise(StateWith({}));
    EXPECT_EQ(launches, 2);
}

TEST_F(AdviseTest, OptionsChangedForcesAWorkerStartOrIsClearedByAnEarlierAnswer) {
    TableCards = Cards(".. .. kc 9s 2d");
    engine.Advise(StateWith({}));
    WaitForWorker();
    OptionsChanged = true;
    engine.Advise(StateWith({}));
    EXPECT_EQ(launches, 2);
    EXPECT_FALSE(OptionsChanged);
    WaitForWorker();

    OptionsChanged = true;
    TableCards = Cards("ah ad");
    engine.Advise(StateWith({CallButton}));  // a hand to decide: no worker
    EXPECT_FALSE(OptionsChanged);
    EXPECT_EQ(launches, 2);
}

TEST_F(AdviseTest, WhileBusyTheStartingRequestsCardsAndStateAreKept) {
    SetWorkerLauncher(&FailingLauncher);
    TableCards = Cards(".. .. kc 9s 2d");
    const TableState first = StateWith({BetButton});
    engine.Advise(first);
    EXPECT_FALSE(EngineBusy);  // creation failed: idle again
    EXPECT_EQ(launches, 1);

    // Simulate a running worker: the new request still scans its own state and TableCards.
    EngineBusy = true;
    TableCards = Cards("ah ad kc 9s 2d");
    EXPECT_EQ(engine.Advise(StateWith({CheckButton})), Advice{});
    EXPECT_EQ(engine.CurrentTableState(), first);
    EXPECT_TRUE(engine.CurrentCards()[0].IsEmpty());
    EXPECT_EQ(engine.Advise(StateWith({NoButton})), Advice{NoButton});
    TableCards.clear();
    EXPECT_EQ(engine.Advise(StateWith({})), Advice{});
    EXPECT_EQ(launches, 1);
    EngineBusy = false;
}

TEST_F(AdviseTest, APublishedPointIsAdvisedAsCode25) {
    SetWorkerLauncher(&FailingLauncher);
    TableCards = Cards(".. .. kc 9s 2d");
    engine.Advise(StateWith({}));
    EngineClickPoint.Store({10, 20});  // as a worker that found a point would publish it
    EXPECT_EQ(engine.Advise(StateWith({})), Advice{kEngineClickPointCode});
    engine.Advise(StateWith({YesButton}));
    EXPECT_EQ(EngineClickPoint.Load(), (ClickPoint{-1, -1}));
}

TEST_F(AdviseTest, ShortStatesRaiseInvalidArgument) {
    EXPECT_THROW(engine.Advise(TableState(17, '.')), std::invalid_argument);
    TableState early(14, '.');
    early[OkButton] = 'X';
    EXPECT_EQ(engine.Advise(early), Advice{OkButton});
    EXPECT_THROW(engine.Advise(""), std::invalid_argument);
}

TEST(CardsDiffer, ComparesLengthAndLettersOnly) {
    CardList a = Cards("ah kd");
    CardList b = a;
    b[0].x = 99;
    EXPECT_FALSE(Engine::CardsDiffer(a, b));
    b[1].suit = 'h';
    EXPECT_TRUE(Engine::CardsDiffer(a, b));
    EXPECT_TRUE(Engine::CardsDiffer(a, CardList{}));
}

TEST(EngineLifetime, AWorkerOutlivingItsEngineTouchesNothingOfIt) {
    TableCards = Cards(".. .. kc 9s 2d");
    EngineBusy = false;
    {
        Engine shortLived;
        shortLived.Advise(StateWith({}));
    }  // destroyed while the worker may still run; ASan would see any use of it
    WaitForWorker();
    TableCards.clear();
}

}  // namespace
}  // namespace solvane
