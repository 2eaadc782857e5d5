#include "vision/window_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "base/bmp_file.h"
#include "platform/fake/directory_resources.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_drawing.h"
#include "tests/vision/pixel_fixture.h"

namespace solvane {
namespace {

using platform::FakeDesktop;
using testing_support::Filled;
using testing_support::Gradient;
using testing_support::Paste;
using testing_support::ScopedServices;
using testing_support::ScopedTolerance;

const Bgr kFelt{40, 110, 30};

// Tests run in parallel processes: each writes its resource into a folder of its own, so that
// one never reads a file another is still writing.
std::filesystem::path ResourceFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("solvane-window-search-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// A game window at (300, 200) on the screen whose picture holds a 15 x 15 template at window
// position (40, 30); SnapshotBitmap holds the same picture, as after a capture of the window.
class WindowSearchFixture : public ::testing::Test {
  protected:
    WindowSearchFixture()
        : templ_(Gradient(15, 15)),
          desktop_(800, 600, {90, 90, 90}),
          folder_(ResourceFolder()),
          resources_(folder_),
          services_({.capture = &desktop_, .resources = &resources_, .drawing = &drawing_}) {
        Image picture = Filled(200, 150, kFelt);
        Paste(picture, templ_, 40, 30);
        game_ = desktop_.AddWindow(300, 200, picture);
        SnapshotBitmap = picture;
        EXPECT_TRUE(WriteBmpFile(templ_, folder_ / "157.bmp").Ok());
    }
    ~WindowSearchFixture() override {
        SnapshotBitmap = Image{};
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    Image templ_;
    FakeDesktop desktop_;
    std::filesystem::path folder_;
    platform::DirectoryResources resources_;
    platform::FakeDrawing drawing_;
    ScopedServices services_;
    platform::WindowHandle game_{};
};

TEST_F(WindowSearchFixture, AnswersInTheCoordinatesOfTheRectanglesSpace) {
    struct Case {
        const char* name;
        bool desktop;
        Rect rect;
        Point expected;
    };
    const Case cases[] = {
        {"game window, window coordinates", false, {10, 10, 100, 80}, {47, 37}},
        {"game window, tight rectangle", false, {40, 30, 54, 44}, {47, 37}},
        {"desktop, screen coordinates", true, {310, 210, 400, 280}, {347, 237}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::WindowHandle window = c.desktop ? FakeDesktop::kDesktop : game_;
        const Rect r = c.rect;
        Point out{-1, -1};
        EXPECT_TRUE(FindBitmapInWindow(window, templ_, out, r.left, r.top, r.right, r.bottom, false,
                                       false));
        EXPECT_EQ(out, c.expected);
        out = {-1, -1};
        EXPECT_TRUE(
            FindResourceInWindow(window, 157, out, r.left, r.top, r.right, r.bottom, false, false));
        EXPECT_EQ(out, c.expected);
        out = {-1, -1};
        EXPECT_TRUE(FindResourceInWindowTolerant(window, 157, out, r.left, r.top, r.right, r.bottom,
                                                 false, false, 15));
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_TRUE(drawing_.Drawn().empty());
}

TEST_F(WindowSearchFixture, MissesLeaveOutUnchanged) {
    Point out{7, 7};
    // The rectangle's right column cuts the template's last column off.
    EXPECT_FALSE(FindBitmapInWindow(game_, templ_, out, 10, 10, 53, 80, false, false));
    EXPECT_FALSE(FindResourceInWindow(game_, 4242, out, 0, 0, 199, 149, false, false));
    EXPECT_FALSE(FindResourceInWindowTolerant(game_, 4242, out, 0, 0, 199, 149, false, false, 50));
    EXPECT_FALSE(FindBitmapInWindow(game_, templ_, out, 50, 50, 10, 10, false, false));
    EXPECT_EQ(out, (Point{7, 7}));
}

TEST_F(WindowSearchFixture, TolerantSearchAcceptsDamageWithinItsBudget) {
    Image damaged = SnapshotBitmap;
    for (int32_t k = 0; k < 10; ++k) damaged.Set(40 + k, 30 + k, {0, 0, 0});
    SnapshotBitmap = damaged;
    Point out{-1, -1};
    EXPECT_FALSE(FindBitmapInWindow(game_, templ_, out, 0, 0, 199, 149, false, false));
    EXPECT_FALSE(FindBitmapInWindowTolerant(game_, templ_, out, 0, 0, 199, 149, false, false, 4));
    EXPECT_TRUE(FindBitmapInWindowTolerant(game_, templ_, out, 0, 0, 199, 149, false, false, 5));
    EXPECT_EQ(out, (Point{47, 37}));
}

TEST_F(WindowSearchFixture, DrawFlagsFrameTheRectangleAndTheMatch) {
    Point out;
    ASSERT_TRUE(FindBitmapInWindow(game_, templ_, out, 10, 12, 100, 80, true, true));
    const std::vector<platform::DrawnPolyline>& drawn = drawing_.Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].window, game_);
    EXPECT_EQ(drawn[0].colour, FramePenGreen);
    EXPECT_EQ(drawn[0].points,
              (std::vector<Point>{{10, 12}, {100, 12}, {100, 80}, {10, 80}, {10, 12}}));
    EXPECT_EQ(drawn[1].colour, FramePenRed);
    EXPECT_EQ(drawn[1].points,
              (std::vector<Point>{{40, 30}, {54, 30}, {54, 44}, {40, 44}, {40, 30}}));

    // Not found: only the searched rectangle is framed.
    EXPECT_FALSE(FindBitmapInWindow(game_, Filled(3, 3, {1, 1, 1}), out, 0, 0, 50, 50, true, true));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].colour, FramePenGreen);
}

// A match against the far right or bottom of the coordinate range: the red frame stops at the
// range's end instead of wrapping round to the far left.
TEST_F(WindowSearchFixture, FoundFrameAtTheEndOfTheRangeSaturates) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Point out;
    // Off the snapshot everything is black, so a black 2 x 2 template matches the whole rectangle.
    ASSERT_TRUE(FindBitmapInWindow(game_, Filled(2, 2, {0, 0, 0}), out, kMax - 1, kMax - 1, kMax,
                                   kMax, true, false));
    EXPECT_EQ(out, (Point{kMax, kMax}));
    const std::vector<platform::DrawnPolyline>& drawn = drawing_.Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].colour, FramePenRed);
    EXPECT_EQ(drawn[0].points, (std::vector<Point>{{kMax - 1, kMax - 1},
                                                   {kMax, kMax - 1},
                                                   {kMax, kMax},
                                                   {kMax - 1, kMax},
                                                   {kMax - 1, kMax - 1}}));
}

TEST_F(WindowSearchFixture, CountColorInWindowCountsTheCapturedRectangle) {
    struct Case {
        const char* name;
        bool desktop;
        Rect rect;
        int32_t count;
    };
    const Case cases[] = {
        {"felt only", false, {0, 0, 9, 4}, 50},
        {"partly over the template", false, {30, 30, 49, 30}, 10},
        {"desktop over the window edge", true, {290, 200, 309, 200}, 10},
        {"off the snapshot: black", false, {195, 0, 204, 0}, 5},
        {"inverted: nothing captured", false, {9, 9, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::WindowHandle window = c.desktop ? FakeDesktop::kDesktop : game_;
        EXPECT_EQ(CountColorInWindow(window, ColorRefOf(kFelt), c.rect.left, c.rect.top,
                                     c.rect.right, c.rect.bottom, 0),
                  c.count);
    }
}

TEST_F(WindowSearchFixture, UsesMatchTolerance) {
    Image shifted = SnapshotBitmap;
    for (int32_t y = 30; y < 45; ++y)
        for (int32_t x = 40; x < 55; ++x) {
            const Bgr p = shifted.At(x, y);
            shifted.Set(x, y, {static_cast<uint8_t>(p.b ^ 1), p.g, p.r});
        }
    SnapshotBitmap = shifted;
    Point out;
    EXPECT_FALSE(FindBitmapInWindow(game_, templ_, out, 0, 0, 199, 149, false, false));
    ScopedTolerance tolerance(1);
    EXPECT_TRUE(FindBitmapInWindow(game_, templ_, out, 0, 0, 199, 149, false, false));
}

}  // namespace
}  // namespace solvane
