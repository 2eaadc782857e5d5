#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_system.h"

namespace solvane::platform {
namespace {

TEST(FakeInputMapping, AbsoluteCoordinatesLandAsTheSystemMapsThem) {
    struct Case {
        int32_t value;
        int32_t extent;
        int32_t expected;
    };
    // value * extent / 65536, truncated, kept on the screen.
    const Case cases[] = {
        {0, 1920, 0},        {65535, 1920, 1919}, {32768, 1920, 960}, {32750, 1920, 959},
        {34, 1920, 0},  // 0.996: the first pixels can land one to the left
        {65536, 1920, 1919}, {70000, 1920, 1919}, {-5, 1920, 0},      {100, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " over " + std::to_string(c.extent));
        EXPECT_EQ(FakeInput::DenormalizedAbsolute(c.value, c.extent), c.expected);
    }
}

class FakeInputTest : public ::testing::Test {
  protected:
    FakeInputTest()
        : system_(800, 600, {}, 100),
          left_(system_.desktop.AddWindow(0, 0, Image(400, 600), "A", "left")),
          right_(system_.desktop.AddWindow(400, 0, Image(400, 600), "B", "right")) {}

    FakeSystem system_;
    WindowHandle left_;
    WindowHandle right_;
};

TEST_F(FakeInputTest, LogKeepsEveryInputInOrderWithCursorAndTick) {
    system_.input.SetCursor({10, 10});
    ASSERT_TRUE(system_.input.SendMouse({5, -3, mouse_flags::kMove}));  // relative
    system_.clock.Advance(7);
    ASSERT_TRUE(system_.input.SendMouse({0, 0, mouse_flags::kLeftDown}));
    ASSERT_TRUE(system_.input.SendKey({static_cast<uint16_t>(kVkControl), 0}));
    ASSERT_TRUE(system_.input.SendMouse({65535, 65535, 0x8001}));

    const auto& log = system_.input.Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].cursor, (Point{15, 7}));
    EXPECT_EQ(log[0].tick, 100u);
    EXPECT_EQ(log[1].kind, RecordedInput::Kind::Mouse);
    EXPECT_EQ(log[1].cursor, (Point{15, 7}));
    EXPECT_EQ(log[1].tick, 107u);
    EXPECT_EQ(log[2].kind, RecordedInput::Kind::Key);
    EXPECT_EQ(log[2].key.virtualKey, kVkControl);
    EXPECT_EQ(log[3].cursor, (Point{799, 599}));
}

TEST_F(FakeInputTest, SyntheticPressesShowInTheAsyncButtonState) {
    EXPECT_EQ(system_.input.AsyncKeyState(kVkLeftButton), 0);
    system_.input.SendMouse({0, 0, mouse_flags::kRightDown});
    EXPECT_LT(system_.input.AsyncKeyState(kVkRightButton), 0);
    EXPECT_EQ(system_.input.AsyncKeyState(kVkLeftButton), 0);
    system_.input.SendMouse({0, 0, mouse_flags::kRightUp});
    EXPECT_EQ(system_.input.AsyncKeyState(kVkRightButton), 0);
    system_.input.SendKey({static_cast<uint16_t>(kVkControl), 0});
    EXPECT_LT(system_.input.AsyncKeyState(kVkControl), 0);
    system_.input.SendKey({static_cast<uint16_t>(kVkControl), kKeyUpFlag});
    EXPECT_EQ(system_.input.AsyncKeyState(kVkControl), 0);
    EXPECT_EQ(system_.input.AsyncKeyState(-1), 0);
    EXPECT_EQ(system_.input.AsyncKeyState(256), 0);
}

TEST_F(FakeInputTest, KeysReachOnlyTheForegroundWindow) {
    std::vector<std::string> received;
    const auto hookFor = [&received](const char* name) {
        return [&received, name](FakeDesktop&, WindowHandle, const KeyInput& key) {
            received.push_back(std::string(name) + ":" + std::to_string(key.virtualKey) +
                               ((key.flags & kKeyUpFlag) ? "up" : "down"));
        };
    };
    system_.desktop.Find(left_)->onKey = hookFor("left");
    system_.desktop.Find(right_)->onKey = hookFor("right");

    system_.input.SendKey({static_cast<uint16_t>(kVkDigit0), 0});  // no foreground window
    ASSERT_TRUE(system_.desktop.SetForegroundWindow(left_));
    system_.input.SendKey({static_cast<uint16_t>(kVkDigit0), 0});
    system_.input.SendKey({static_cast<uint16_t>(kVkDigit0), kKeyUpFlag});
    EXPECT_EQ(received, (std::vector<std::string>{"left:48down", "left:48up"}));
    EXPECT_EQ(system_.input.Log().size(), 3u);
}

TEST_F(FakeInputTest, PressActivatesTheWindowUnderTheCursorAndReachesItsHook) {
    std::vector<Point> clicks;
    system_.desktop.Find(left_)->onMouse = [&](FakeDesktop&, WindowHandle, const MouseInput&,
                                               Point at) { clicks.push_back(at); };
    system_.desktop.SetForegroundWindow(right_);
    system_.input.SetCursor({123, 45});
    system_.input.SendMouse({0, 0, mouse_flags::kMove});  // a move reaches no hook
    EXPECT_TRUE(clicks.empty());
    system_.input.SendMouse({0, 0, mouse_flags::kLeftDown});
    system_.input.SendMouse({0, 0, mouse_flags::kLeftUp});
    EXPECT_EQ(clicks, (std::vector<Point>{{123, 45}, {123, 45}}));
    EXPECT_EQ(system_.desktop.ForegroundWindow(), left_);
    EXPECT_EQ(system_.desktop.TopLevelWindows().front(), left_);
}

TEST_F(FakeInputTest, RefusedInputIsNeitherLoggedNorDelivered) {
    system_.input.RefuseInput(true);
    EXPECT_FALSE(system_.input.SendMouse({65535, 0, 0x8001}));
    EXPECT_FALSE(system_.input.SendKey({static_cast<uint16_t>(kVkControl), 0}));
    EXPECT_TRUE(system_.input.Log().empty());
    Point cursor;
    ASSERT_TRUE(system_.input.CursorPosition(cursor));
    EXPECT_EQ(cursor, (Point{0, 0}));
}

}  // namespace
}  // namespace solvane::platform
