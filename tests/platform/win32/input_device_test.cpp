// Synthetic input reaching real windows: clicks at the expected client point with the expected
// button, the four key inputs of the zoom reset, the cursor and the swap setting.

#include <gtest/gtest.h>

#include "input/mouse.h"
#include "platform/input_device.h"
#include "platform/win32/win32_desktop.h"
#include "test_window.h"

namespace solvane {
namespace {

using testing_win32::PumpUntil;
using testing_win32::ReceivedMessage;
using testing_win32::TestWindow;

class InputDeviceTest : public ::testing::Test {
  protected:
    InputDeviceTest() : scope_(desktop_.AsServices()) {}
    platform::InputDevice& Input() { return *platform::Current().input; }

    size_t CountOf(const TestWindow& window, UINT message) const {
        size_t n = 0;
        for (const ReceivedMessage& m : window.Received()) n += m.message == message ? 1 : 0;
        return n;
    }

    platform::win32::Win32Desktop desktop_;
    platform::ServicesScope scope_;
};

TEST_F(InputDeviceTest, AClickLandsAtTheChosenWindowPointAndTheCursorGoesBack) {
    TestWindow window("target", 300, 200, 400, 300);
    SetWindowPos(window.Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window.Hwnd());
    ASSERT_TRUE(SetCursorPos(20, 30));
    // A one-pixel rectangle leaves the random point no choice.
    ASSERT_TRUE(
        ClickInRect(window.Handle(), {123, 45, 124, 46}, MouseButton::Primary, true, false, 20, 0));
    ASSERT_TRUE(PumpUntil([&] { return CountOf(window, WM_LBUTTONUP) == 1; }));
    ASSERT_EQ(CountOf(window, WM_LBUTTONDOWN), 1u);
    const ReceivedMessage& down = window.Received().front();
    EXPECT_EQ(down.message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(down.client.x, 123);
    EXPECT_EQ(down.client.y, 45);
    EXPECT_NE(down.wParam & MK_LBUTTON, 0u);
    EXPECT_EQ(CountOf(window, WM_RBUTTONDOWN), 0u);
    Point cursor;
    ASSERT_TRUE(PumpUntil([&] {
        return Input().CursorPosition(cursor) && cursor == Point{20, 30};
    }));
}

TEST_F(InputDeviceTest, TheZoomResetKeysArriveAsCtrlAndZero) {
    TestWindow window("keys", 100, 100, 200, 200);
    SetForegroundWindow(window.Hwnd());
    SetFocus(window.Hwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window.Hwnd(); }));
    ASSERT_TRUE(Input().SendKey({platform::kVkControl, 0}));
    ASSERT_TRUE(Input().SendKey({platform::kVkDigit0, 0}));
    ASSERT_TRUE(Input().SendKey({platform::kVkDigit0, platform::kKeyUpFlag}));
    ASSERT_TRUE(Input().SendKey({platform::kVkControl, platform::kKeyUpFlag}));
    ASSERT_TRUE(PumpUntil([&] { return window.Received().size() >= 4; }));
    const std::vector<ReceivedMessage>& keys = window.Received();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_EQ(keys[1].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(keys[1].wParam, static_cast<WPARAM>('0'));
    EXPECT_TRUE(keys[1].ctrlDown);
    EXPECT_EQ(keys[2].message, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(keys[2].wParam, static_cast<WPARAM>('0'));
    EXPECT_EQ(keys[3].message, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(keys[3].wParam, static_cast<WPARAM>(VK_CONTROL));
}

TEST_F(InputDeviceTest, ScreenSizesAndButtonStateComeFromTheSystem) {
    EXPECT_EQ(Input().ScreenWidth(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(Input().ScreenHeight(), GetSystemMetrics(SM_CYSCREEN));
    const Rect all = Input().VirtualScreen();
    EXPECT_LE(all.left, 0);
    EXPECT_GE(all.right - all.left, Input().ScreenWidth());
    EXPECT_EQ(Input().ButtonsSwapped(), GetSystemMetrics(SM_SWAPBUTTON) != 0);
    EXPECT_GE(Input().AsyncKeyState(platform::kVkLeftButton), 0);  // nobody holds it here
}

TEST_F(InputDeviceTest, ClickingAClosedWindowSendsNothingAndLeavesTheCursor) {
    TestWindow window("closing", 10, 10, 100, 100);
    const platform::WindowHandle gone = window.Handle();
    window.Destroy();
    ASSERT_TRUE(SetCursorPos(77, 66));
    EXPECT_FALSE(ClickInRect(gone, {1, 1, 50, 50}, MouseButton::Primary, true, false, 20, 0));
    POINT p;
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p.x, 77);
    EXPECT_EQ(p.y, 66);
}

}  // namespace
}  // namespace solvane
