#include <gtest/gtest.h>

#include <cstdint>

#include "input/mouse.h"
#include "input/wait.h"
#include "input_fixture.h"

namespace solvane {
namespace {

using testing_support::InputFixture;

using WaitTest = InputFixture;

TEST_F(WaitTest, ZeroMillisecondsReturnsWithoutDispatching) {
    bool dispatched = false;
    system_.clock.Post([&] { dispatched = true; });
    WaitPumping(0);
    EXPECT_FALSE(dispatched);
    EXPECT_EQ(system_.clock.PumpCount(), 0);
    EXPECT_EQ(system_.clock.TickCount(), kStartTick);
}

TEST_F(WaitTest, EndsAtTheFirstCheckAtOrAfterTheWait) {
    struct Case {
        uint32_t startTick;
        uint32_t pumpCost;
        uint32_t wait;
        uint32_t expectedEnd;
        int64_t expectedPumps;
    };
    const Case cases[] = {
        {1000, 0, 5, 1005, 5},
        {1000, 3, 10, 1012, 3},          // checks at 0, 4, 8, 12 ms
        {0xFFFFFFF0u, 0, 40, 0x18, 40},  // the tick counter wraps during the wait
        {0xFFFFFFFFu, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTick);
        platform::FakeClock clock(c.startTick);
        clock.SetPumpCost(c.pumpCost);
        platform::ServicesScope scope({.clock = &clock});
        WaitPumping(c.wait);
        EXPECT_EQ(clock.TickCount(), c.expectedEnd);
        EXPECT_EQ(clock.PumpCount(), c.expectedPumps);
    }
}

TEST_F(WaitTest, MessagesAndTimersRunInsideTheWait) {
    int dispatched = 0;
    system_.clock.Post([&] { ++dispatched; });
    // A timer that fires halfway and posts a message of its own, as a window timer does.
    system_.clock.RunAfter(50, [&] { system_.clock.Post([&] { ++dispatched; }); });
    WaitPumping(100);
    EXPECT_EQ(dispatched, 2);
    EXPECT_EQ(system_.clock.TickCount(), kStartTick + 100);
}

TEST_F(WaitTest, ButtonHeldByTheUserIsSeenUntilReleased) {
    system_.input.SetKeyDown(platform::kVkLeftButton, true);
    system_.clock.RunAfter(3000, [&] { system_.input.SetKeyDown(platform::kVkLeftButton, false); });
    int waits = 0;
    while (IsUserButtonDown(false) && waits < 100) {
        WaitPumping(100);
        ++waits;
    }
    EXPECT_EQ(waits, 30);
}

TEST_F(WaitTest, PumpMessagesDispatchesEverythingPendingOnce) {
    int dispatched = 0;
    system_.clock.Post([&] {
        ++dispatched;
        system_.clock.Post([&] { ++dispatched; });
    });
    PumpMessages();
    EXPECT_EQ(dispatched, 2);
    EXPECT_EQ(system_.clock.PumpCount(), 1);
}

}  // namespace
}  // namespace solvane
