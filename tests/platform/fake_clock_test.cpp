#include "platform/fake/fake_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvane::platform {
namespace {

TEST(FakeClock, CallbacksRunInTickOrderAtTheirTicks) {
    FakeClock clock(1000);
    std::vector<std::string> ran;
    const auto note = [&](const char* name) {
        return [&ran, &clock, name] { ran.push_back(name + std::to_string(clock.TickCount())); };
    };
    clock.RunAfter(30, note("c@"));
    clock.RunAfter(10, note("a@"));
    clock.RunAtTick(1010, note("b@"));  // same tick: in the order scheduled
    clock.Sleep(5);
    EXPECT_TRUE(ran.empty());
    clock.Sleep(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@1010", "b@1010", "c@1030"}));
    EXPECT_EQ(clock.TickCount(), 1105u);
    EXPECT_EQ(clock.SleepCount(), 2);
    EXPECT_EQ(clock.SleptMilliseconds(), 105u);
}

TEST(FakeClock, TickCountWrapsAndSchedulingCrossesTheWrap) {
    FakeClock clock(0xFFFFFFF0u);
    bool ran = false;
    clock.RunAtTick(0x10, [&] { ran = true; });
    clock.Sleep(0x1F);
    EXPECT_FALSE(ran);
    EXPECT_EQ(clock.TickCount(), 0x0Fu);
    clock.Sleep(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(clock.TickCount(), 0x10u);
}

TEST(FakeClock, CallbackThatSleepsNeverTurnsTimeBack) {
    FakeClock clock;
    std::vector<uint32_t> ticks;
    clock.RunAfter(10, [&] {
        clock.Sleep(50);  // e.g. a click made from a timer
        ticks.push_back(clock.TickCount());
    });
    clock.RunAfter(20, [&] { ticks.push_back(clock.TickCount()); });
    clock.Sleep(15);
    // The second event happens during the inner sleep, at its own tick; the outer sleep then
    // ends where the inner one left the time, not back at its own target.
    EXPECT_EQ(ticks, (std::vector<uint32_t>{20, 60}));
    EXPECT_EQ(clock.TickCount(), 60u);
}

TEST(FakeClock, PumpDispatchesPostedMessagesAndAdvancesByItsCost) {
    FakeClock clock(50);
    clock.SetPumpCost(2);
    std::vector<int> order;
    clock.Post([&] {
        order.push_back(1);
        clock.Post([&] { order.push_back(3); });
    });
    clock.Post([&] { order.push_back(2); });
    clock.PumpMessages();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clock.DispatchedMessages(), 3);
    EXPECT_EQ(clock.PumpCount(), 1);
    EXPECT_EQ(clock.TickCount(), 52u);
    clock.PumpMessages();
    EXPECT_EQ(clock.DispatchedMessages(), 3);
    EXPECT_EQ(clock.TickCount(), 54u);
}

}  // namespace
}  // namespace solvane::platform
