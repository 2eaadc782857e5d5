// The window service against real windows the test makes: Z order, names, states, geometry,
// descendants, and windows that vanish between two calls.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/win32_desktop.h"
#include "platform/window_system.h"
#include "test_window.h"

namespace solvane {
namespace {

using platform::WindowHandle;
using testing_win32::TestWindow;

class WindowSystemTest : public ::testing::Test {
  protected:
    WindowSystemTest() : scope_(desktop_.AsServices()) {}
    platform::WindowSystem& Windows() { return *platform::Current().windows; }

    platform::win32::Win32Desktop desktop_;
    platform::ServicesScope scope_;
};

ptrdiff_t ZIndex(const std::vector<WindowHandle>& order, WindowHandle window) {
    const auto found = std::find(order.begin(), order.end(), window);
    return found == order.end() ? -1 : found - order.begin();
}

TEST_F(WindowSystemTest, TopLevelWindowsComeTopFirstWithTheirNamesAndRectangles) {
    TestWindow bottom("bottom window", 100, 100, 500, 420);
    TestWindow middle("middle window", 120, 110, 460, 401);
    TestWindow top("top window", 140, 120, 300, 200);
    for (HWND w : {bottom.Hwnd(), middle.Hwnd(), top.Hwnd()}) {
        SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    const std::vector<WindowHandle> order = Windows().TopLevelWindows();
    const ptrdiff_t t = ZIndex(order, top.Handle());
    const ptrdiff_t m = ZIndex(order, middle.Handle());
    const ptrdiff_t b = ZIndex(order, bottom.Handle());
    ASSERT_GE(t, 0);
    EXPECT_LT(t, m);
    EXPECT_LT(m, b);

    EXPECT_EQ(Windows().ClassName(middle.Handle()), "SolvaneTestWindow");
    EXPECT_EQ(Windows().Title(middle.Handle()), "middle window");
    Rect r;
    ASSERT_TRUE(Windows().WindowRect(middle.Handle(), r));
    EXPECT_EQ(r, (Rect{120, 110, 580, 511}));
    EXPECT_EQ(Windows().WindowFromPoint({150, 130}), top.Handle());
    EXPECT_EQ(Windows().WindowFromPoint({570, 500}), middle.Handle());
}

TEST_F(WindowSystemTest, VisibilityAndTheMinimisedStyleAreReported) {
    TestWindow window("states", 50, 50, 200, 200);
    EXPECT_TRUE(Windows().IsVisible(window.Handle()));
    EXPECT_FALSE(Windows().IsMinimized(window.Handle()));
    ShowWindow(window.Hwnd(), SW_MINIMIZE);
    EXPECT_TRUE(Windows().IsMinimized(window.Handle()));
    ShowWindow(window.Hwnd(), SW_RESTORE);
    ShowWindow(window.Hwnd(), SW_HIDE);
    EXPECT_FALSE(Windows().IsVisible(window.Handle()));
    EXPECT_FALSE(Windows().IsMinimized(window.Handle()));
}

TEST_F(WindowSystemTest, DescendantsAndParentsFollowTheTree) {
    TestWindow owner("owner", 10, 10, 300, 300);
    TestWindow child(owner.Hwnd(), "child", 5, 5, 100, 100);
    TestWindow grandchild(child.Hwnd(), "Chrome_RenderWidgetHostHWND", 1, 1, 50, 50);
    const std::vector<WindowHandle> below = Windows().Descendants(owner.Handle());
    EXPECT_NE(ZIndex(below, child.Handle()), -1);
    EXPECT_NE(ZIndex(below, grandchild.Handle()), -1);
    EXPECT_EQ(Windows().Parent(grandchild.Handle()), child.Handle());
    EXPECT_EQ(Windows().Parent(child.Handle()), owner.Handle());
    EXPECT_EQ(Windows().Parent(owner.Handle()), WindowHandle::None);
    EXPECT_TRUE(Windows().Descendants(WindowHandle::None).empty());
}

TEST_F(WindowSystemTest, ResizeKeepsThePlaceAndForegroundCanBeSet) {
    TestWindow window("resized", 70, 60, 300, 200);
    ASSERT_TRUE(Windows().ResizeWindow(window.Handle(), 848, 600));
    Rect r;
    ASSERT_TRUE(Windows().WindowRect(window.Handle(), r));
    EXPECT_EQ(r, (Rect{70, 60, 918, 660}));
    EXPECT_TRUE(Windows().SetForegroundWindow(window.Handle()));
    EXPECT_EQ(Windows().ForegroundWindow(), window.Handle());
}

TEST_F(WindowSystemTest, LongTitlesAreReadWhole) {
    const std::string title(20000, 't');
    TestWindow window(title, 0, 0, 100, 100);
    EXPECT_EQ(Windows().Title(window.Handle()), title);
}

// The system's own search ignores case; the service answers only the exact name, also when a
// window that differs in case stands above it.
TEST_F(WindowSystemTest, FindTopLevelWindowWantsTheExactClassAndTitle) {
    TestWindow exact("Send Bug Report", 60, 60, 200, 100);
    TestWindow other("send bug report", 70, 70, 200, 100);
    SetWindowPos(other.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(Windows().FindTopLevelWindow("SolvaneTestWindow", "Send Bug Report"), exact.Handle());
    EXPECT_EQ(Windows().FindTopLevelWindow("SolvaneTestWindow", "send bug report"), other.Handle());
    EXPECT_EQ(Windows().FindTopLevelWindow("solvanetestwindow", "Send Bug Report"),
              WindowHandle::None);
    exact.Destroy();
    EXPECT_EQ(Windows().FindTopLevelWindow("SolvaneTestWindow", "Send Bug Report"),
              WindowHandle::None);
}

TEST_F(WindowSystemTest, AVanishedWindowIsAbsentToEveryCall) {
    TestWindow window("short-lived", 30, 30, 500, 500);
    const WindowHandle gone = window.Handle();
    window.Destroy();
    Rect r{1, 2, 3, 4};
    EXPECT_FALSE(Windows().Exists(gone));
    EXPECT_FALSE(Windows().IsVisible(gone));
    EXPECT_FALSE(Windows().IsMinimized(gone));
    EXPECT_EQ(Windows().ClassName(gone), "");
    EXPECT_EQ(Windows().Title(gone), "");
    EXPECT_FALSE(Windows().WindowRect(gone, r));
    EXPECT_EQ(r, (Rect{1, 2, 3, 4}));
    EXPECT_TRUE(Windows().Descendants(gone).empty());
    EXPECT_EQ(Windows().Parent(gone), WindowHandle::None);
    EXPECT_FALSE(Windows().SetForegroundWindow(gone));
    EXPECT_FALSE(Windows().ResizeWindow(gone, 848, 600));
    EXPECT_EQ(ZIndex(Windows().TopLevelWindows(), gone), -1);
}

}  // namespace
}  // namespace solvane
