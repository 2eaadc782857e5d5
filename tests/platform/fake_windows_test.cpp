#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_desktop.h"

namespace solvane::platform {
namespace {

Image Filled(int32_t width, int32_t height, Bgr colour) {
    Image image(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) image.Set(x, y, colour);
    return image;
}

// A 640 x 480 screen: "browser" (100..500 x 50..350) with a content child and a grandchild,
// and "editor" (300..600 x 200..400) above it, overlapping its lower right.
class FakeWindowsTest : public ::testing::Test {
  protected:
    FakeWindowsTest()
        : desktop_(640, 480, kBackground),
          browser_(desktop_.AddWindow(100, 50, Filled(400, 300, kBrowser), "Chrome_WidgetWin_1",
                                      "Practice table - Browser")),
          content_(desktop_.AddChild(browser_, {0, 40, 400, 300}, "Chrome_RenderWidgetHostHWND",
                                     "Chrome Legacy Window")),
          inner_(desktop_.AddChild(content_, {10, 10, 50, 50}, "Intermediate D3D Window")),
          editor_(desktop_.AddWindow(300, 200, Filled(300, 200, kEditor), "Notepad", "notes")) {}

    static constexpr Bgr kBackground{1, 2, 3};
    static constexpr Bgr kBrowser{10, 200, 10};
    static constexpr Bgr kEditor{200, 10, 10};
    FakeDesktop desktop_;
    WindowHandle browser_;
    WindowHandle content_;
    WindowHandle inner_;
    WindowHandle editor_;
};

TEST_F(FakeWindowsTest, TopLevelWindowsComeTopFirstAndFollowZOrderChanges) {
    EXPECT_EQ(desktop_.TopLevelWindows(), (std::vector<WindowHandle>{editor_, browser_}));
    ASSERT_TRUE(desktop_.BringToTop(browser_));
    EXPECT_EQ(desktop_.TopLevelWindows(), (std::vector<WindowHandle>{browser_, editor_}));
    // Hidden and minimised windows are still enumerated; only closing removes them.
    desktop_.SetVisible(browser_, false);
    desktop_.SetMinimized(editor_, true);
    EXPECT_EQ(desktop_.TopLevelWindows().size(), 2u);
}

TEST_F(FakeWindowsTest, FindTopLevelWindowWantsTheExactClassAndTitleTopFirst) {
    const WindowHandle twin = desktop_.AddWindow(5, 5, Image(10, 10), "Notepad", "notes");
    EXPECT_EQ(desktop_.FindTopLevelWindow("Notepad", "notes"), twin);
    ASSERT_TRUE(desktop_.BringToTop(editor_));
    EXPECT_EQ(desktop_.FindTopLevelWindow("Notepad", "notes"), editor_);
    EXPECT_EQ(desktop_.FindTopLevelWindow("notepad", "notes"), WindowHandle::None);
    EXPECT_EQ(desktop_.FindTopLevelWindow("Notepad", "Notes"), WindowHandle::None);
}

TEST_F(FakeWindowsTest, WindowFromPointRespectsZOrderVisibilityAndChildren) {
    struct Case {
        const char* name;
        Point at;
        WindowHandle expected;
    };
    const std::vector<Case> cases = {
        {"background", {50, 20}, FakeDesktop::kDesktop},
        {"browser title bar", {150, 60}, browser_},
        {"content child", {200, 200}, content_},
        {"grandchild", {115, 105}, inner_},
        {"editor covers the browser", {400, 300}, editor_},
        {"browser's last column", {499, 60}, browser_},
        {"right of the browser", {500, 60}, FakeDesktop::kDesktop},
        {"editor's last row", {550, 399}, editor_},
        {"below the editor", {550, 400}, FakeDesktop::kDesktop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop_.WindowFromPoint(c.at), c.expected);
    }
    desktop_.SetMinimized(editor_, true);
    EXPECT_EQ(desktop_.WindowFromPoint({400, 300}), content_);
    desktop_.SetMinimized(editor_, false);
    desktop_.SetVisible(editor_, false);
    EXPECT_EQ(desktop_.WindowFromPoint({400, 300}), content_);
    desktop_.SetVisible(content_, false);
    EXPECT_EQ(desktop_.WindowFromPoint({115, 105}), browser_);
}

TEST_F(FakeWindowsTest, ChildrenHaveParentsDescendantsAndScreenRectangles) {
    EXPECT_EQ(desktop_.Descendants(browser_), (std::vector<WindowHandle>{content_, inner_}));
    EXPECT_EQ(desktop_.Descendants(content_), (std::vector<WindowHandle>{inner_}));
    EXPECT_TRUE(desktop_.Descendants(editor_).empty());
    EXPECT_EQ(desktop_.Parent(inner_), content_);
    EXPECT_EQ(desktop_.Parent(content_), browser_);
    EXPECT_EQ(desktop_.Parent(browser_), WindowHandle::None);
    EXPECT_EQ(desktop_.ClassName(content_), "Chrome_RenderWidgetHostHWND");
    EXPECT_EQ(desktop_.Title(content_), "Chrome Legacy Window");

    Rect r;
    ASSERT_TRUE(desktop_.WindowRect(inner_, r));
    EXPECT_EQ(r, (Rect{110, 100, 150, 140}));
    ASSERT_TRUE(desktop_.MoveTo(browser_, 0, 0));  // children move along
    ASSERT_TRUE(desktop_.WindowRect(inner_, r));
    EXPECT_EQ(r, (Rect{10, 50, 50, 90}));
    EXPECT_EQ(desktop_.AddChild(static_cast<WindowHandle>(0x999), {}, "x"), WindowHandle::None);
}

TEST_F(FakeWindowsTest, VisibilityOfAChildDependsOnItsAncestors) {
    EXPECT_TRUE(desktop_.IsVisible(inner_));
    desktop_.SetVisible(browser_, false);
    EXPECT_FALSE(desktop_.IsVisible(inner_));
    EXPECT_FALSE(desktop_.IsVisible(browser_));
    EXPECT_TRUE(desktop_.Exists(inner_));
}

TEST_F(FakeWindowsTest, ClosingRemovesTheWindowWithItsDescendants) {
    ASSERT_TRUE(desktop_.SetForegroundWindow(browser_));
    ASSERT_TRUE(desktop_.RemoveWindow(browser_));
    for (const WindowHandle gone : {browser_, content_, inner_}) {
        EXPECT_FALSE(desktop_.Exists(gone));
        EXPECT_EQ(desktop_.ClassName(gone), "");
        Rect r;
        EXPECT_FALSE(desktop_.WindowRect(gone, r));
    }
    EXPECT_EQ(desktop_.ForegroundWindow(), WindowHandle::None);
    EXPECT_EQ(desktop_.TopLevelWindows(), (std::vector<WindowHandle>{editor_}));
    EXPECT_FALSE(desktop_.RemoveWindow(browser_));
    EXPECT_FALSE(desktop_.RemoveWindow(FakeDesktop::kDesktop));
}

TEST_F(FakeWindowsTest, ForegroundComesToTheTopAndIsLostByMinimisingOrHiding) {
    EXPECT_EQ(desktop_.ForegroundWindow(), WindowHandle::None);
    ASSERT_TRUE(desktop_.SetForegroundWindow(browser_));
    EXPECT_EQ(desktop_.ForegroundWindow(), browser_);
    EXPECT_EQ(desktop_.TopLevelWindows().front(), browser_);
    EXPECT_EQ(desktop_.ComposeScreen().At(400, 300), kBrowser);

    ASSERT_TRUE(desktop_.SetForegroundWindow(inner_));  // a child activates its top-level window
    EXPECT_EQ(desktop_.ForegroundWindow(), browser_);

    desktop_.SetMinimized(browser_, true);
    EXPECT_EQ(desktop_.ForegroundWindow(), WindowHandle::None);
    EXPECT_TRUE(desktop_.IsMinimized(browser_));
    EXPECT_EQ(desktop_.ComposeScreen().At(150, 60), kBackground);

    ASSERT_TRUE(desktop_.SetForegroundWindow(editor_));
    desktop_.SetVisible(editor_, false);
    EXPECT_EQ(desktop_.ForegroundWindow(), WindowHandle::None);
}

TEST_F(FakeWindowsTest, RefusedForegroundChangesNothing) {
    desktop_.RefuseForeground(true);
    EXPECT_FALSE(desktop_.SetForegroundWindow(browser_));
    EXPECT_EQ(desktop_.ForegroundWindow(), WindowHandle::None);
    EXPECT_EQ(desktop_.TopLevelWindows().front(), editor_);
    desktop_.RefuseForeground(false);
    EXPECT_FALSE(desktop_.SetForegroundWindow(static_cast<WindowHandle>(0x999)));
}

TEST_F(FakeWindowsTest, ResizeKeepsThePositionAndLetsTheApplicationRedraw) {
    int resizes = 0;
    desktop_.Find(browser_)->onResize = [&](FakeDesktop& desktop, WindowHandle window) {
        ++resizes;
        FakeWindow* w = desktop.Find(window);
        w->contents =
            Filled(w->bounds.right - w->bounds.left, w->bounds.bottom - w->bounds.top, kEditor);
        desktop.ResizeWindow(content_, w->bounds.right - w->bounds.left,
                             w->bounds.bottom - w->bounds.top - 40);
    };
    ASSERT_TRUE(desktop_.ResizeWindow(browser_, 453, 345));
    EXPECT_EQ(resizes, 1);
    Rect r;
    ASSERT_TRUE(desktop_.WindowRect(browser_, r));
    EXPECT_EQ(r, (Rect{100, 50, 553, 395}));
    ASSERT_TRUE(desktop_.WindowRect(content_, r));
    EXPECT_EQ(r, (Rect{100, 90, 553, 395}));
    EXPECT_EQ(desktop_.TopLevelWindows().front(), editor_);  // Z order unchanged
    desktop_.SetVisible(editor_, false);
    EXPECT_EQ(desktop_.ComposeScreen().At(552, 394), kEditor);

    EXPECT_FALSE(desktop_.ResizeWindow(browser_, -1, 10));
    EXPECT_FALSE(desktop_.ResizeWindow(static_cast<WindowHandle>(0x999), 10, 10));
}

TEST_F(FakeWindowsTest, TheDesktopWindowCoversTheScreen) {
    EXPECT_EQ(desktop_.DesktopWindow(), FakeDesktop::kDesktop);
    EXPECT_TRUE(desktop_.Exists(FakeDesktop::kDesktop));
    Rect r;
    ASSERT_TRUE(desktop_.WindowRect(FakeDesktop::kDesktop, r));
    EXPECT_EQ(r, (Rect{0, 0, 640, 480}));
    EXPECT_EQ(desktop_.Parent(FakeDesktop::kDesktop), WindowHandle::None);
}

}  // namespace
}  // namespace solvane::platform
