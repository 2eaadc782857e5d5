#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "input/mouse.h"
#include "input/wait.h"
#include "input_fixture.h"

namespace solvane {
namespace {

using testing_support::InputFixture;
namespace flags = platform::mouse_flags;

TEST(NormalizedAbsolute, TruncatesTowardZeroInDoublePrecision) {
    struct Case {
        int32_t value;
        int32_t extent;
        int32_t expected;
    };
    // Expected values worked by hand: 65535 * value / (extent - 1), fraction dropped.
    const Case cases[] = {
        {959, 1920, 32750},  // 32750.43
        {539, 1080, 32737},  // 32737.13
        {0, 1920, 0},        {1919, 1920, 65535},
        {1079, 1080, 65535}, {400, 800, 32808},  // 32808.51: truncated, not rounded
        {1, 600, 109},                           // 109.41
        {-1, 1920, -34},                         // -34.15 goes toward zero
        {5, 1, 0},                               // a screen one pixel across has one place
        {5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.extent));
        EXPECT_EQ(NormalizedAbsolute(c.value, c.extent), c.expected);
    }
}

TEST(NormalizedAbsolute, FarOffScreenPointsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(NormalizedAbsolute(INT32_MAX, 2), INT32_MAX);
    EXPECT_EQ(NormalizedAbsolute(INT32_MIN, 2), INT32_MIN);
}

using MouseHelpersTest = InputFixture;

TEST_F(MouseHelpersTest, MoveMouseToSendsOneAbsoluteMove) {
    MoveMouseTo({959, 539});
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].mouse, (platform::MouseInput{32750, 32737, 0x8001}));
    EXPECT_EQ(Log()[0].cursor, (Point{959, 539}));
}

TEST_F(MouseHelpersTest, WindowToScreenAddsTheWindowsTopLeftCorner) {
    Point p{10, 20};
    EXPECT_EQ(WindowToScreen(window_, p), (Point{310, 220}));
    EXPECT_EQ(p, (Point{310, 220}));

    ASSERT_TRUE(system_.desktop.MoveTo(window_, -50, 7));
    Point q{10, 20};
    EXPECT_EQ(WindowToScreen(window_, q), (Point{-40, 27}));

    Point unknown{10, 20};
    EXPECT_EQ(WindowToScreen(static_cast<platform::WindowHandle>(0x7777), unknown),
              (Point{10, 20}));
}

TEST_F(MouseHelpersTest, IsPointInWindowIncludesTheFarEdges) {
    struct Case {
        int32_t x;
        int32_t y;
        bool expected;
    };
    const Case cases[] = {
        {0, 0, true},   {400, 300, true}, {400, 0, true},  {0, 300, true},   {-1, 0, false},
        {0, -1, false}, {401, 0, false},  {0, 301, false}, {200, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(IsPointInWindow(window_, c.x, c.y), c.expected);
    }
    EXPECT_FALSE(IsPointInWindow(static_cast<platform::WindowHandle>(0x7777), 0, 0));
}

TEST_F(MouseHelpersTest, IsUserButtonDownAsksForThePhysicalButtonTheSwapMakesIt) {
    struct Case {
        bool swapped;
        bool secondary;
        bool leftHeld;
        bool rightHeld;
        bool expected;
    };
    const Case cases[] = {
        {false, false, true, false, true},   {false, false, false, true, false},
        {true, false, false, true, true},    {true, false, true, false, false},
        {false, true, false, true, true},    {false, true, true, false, false},
        {true, true, true, false, true},     {true, true, false, true, false},
        {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.swapped ? "swapped " : "") +
                     (c.secondary ? "secondary" : "primary") + (c.leftHeld ? " L" : "") +
                     (c.rightHeld ? " R" : ""));
        system_.input.SetButtonsSwapped(c.swapped);
        system_.input.SetKeyDown(platform::kVkLeftButton, c.leftHeld);
        system_.input.SetKeyDown(platform::kVkRightButton, c.rightHeld);
        EXPECT_EQ(IsUserButtonDown(c.secondary), c.expected);
    }
}

TEST_F(MouseHelpersTest, WithoutServicesNothingWaitsMovesOrIsDown) {
    bool dispatched = false;
    system_.clock.Post([&] { dispatched = true; });
    platform::ServicesScope none(platform::Services{});
    WaitPumping(1000);
    PumpMessages();
    EXPECT_FALSE(dispatched);
    EXPECT_EQ(system_.clock.TickCount(), kStartTick);
    MoveMouseTo({10, 10});
    EXPECT_TRUE(Log().empty());
    system_.input.SetKeyDown(platform::kVkLeftButton, true);
    EXPECT_FALSE(IsUserButtonDown(false));
    EXPECT_FALSE(IsPointInWindow(window_, 1, 1));
}

}  // namespace
}  // namespace solvane
