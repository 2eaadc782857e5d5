#include "vision/capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/bmp_file.h"
#include "platform/fake/directory_resources.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_drawing.h"
#include "tests/vision/pixel_fixture.h"
#include "vision/bitmap_checksum.h"
#include "vision/bitmaps.h"

namespace solvane {
namespace {

using platform::FakeDesktop;
using platform::FakeDrawing;
using testing_support::Filled;
using testing_support::Gradient;
using testing_support::ScopedServices;

TEST(CropBitmap, CopiesTheInclusiveRectangleWithBlackOutside) {
    const Image source = Gradient(10, 8);
    struct Case {
        const char* name;
        Rect rect;
    };
    const Case cases[] = {
        {"inside", {2, 3, 5, 6}},
        {"single pixel", {9, 7, 9, 7}},
        {"whole source", {0, 0, 9, 7}},
        {"over the right and bottom", {7, 5, 12, 10}},
        {"over the left and top", {-3, -2, 1, 1}},
        {"entirely outside", {20, 20, 23, 21}},
        {"around the source", {-1, -1, 10, 8}},
    };
    // Into a fresh image, and into a used one of the crop's size whose old pixels must not show.
    for (const Case& c : cases)
        for (const bool reused : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reused ? ", reused" : ""));
            const Rect r = c.rect;
            Image out;
            if (reused) {
                out = Image(r.right - r.left + 1, r.bottom - r.top + 1);
                std::fill(out.Bytes().begin(), out.Bytes().end(), uint8_t{0xEE});
            }
            ASSERT_TRUE(CropBitmap(source, r.left, r.top, r.right, r.bottom, out));
            ASSERT_EQ(out.Width(), r.right - r.left + 1);
            ASSERT_EQ(out.Height(), r.bottom - r.top + 1);
            for (int32_t y = 0; y < out.Height(); ++y)
                for (int32_t x = 0; x < out.Width(); ++x)
                    ASSERT_EQ(out.At(x, y), source.AtOrBlack(r.left + x, r.top + y))
                        << x << "," << y;
        }
}

TEST(CropBitmap, RefusesRectanglesThatAreNoImage) {
    const Image source = Gradient(10, 8);
    const Rect cases[] = {{5, 5, 4, 9},
                          {5, 5, 9, 4},
                          {0, 0, Image::kMaxSide, 0},
                          {-2147483647 - 1, 0, 2147483647, 0},
                          {0, 0, 20000, 20000}};
    for (const Rect& r : cases) {
        SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.right));
        Image out = Gradient(2, 2);
        EXPECT_FALSE(CropBitmap(source, r.left, r.top, r.right, r.bottom, out));
        EXPECT_TRUE(out.Empty());
    }
}

// A screen of 200 x 150 with two overlapping windows: "game" underneath, "other" on top.
class DesktopFixture : public ::testing::Test {
  protected:
    DesktopFixture()
        : desktop_(200, 150, kBackground),
          game_(desktop_.AddWindow(20, 10, Gradient(100, 80), "Chrome_WidgetWin_1", "game")),
          other_(desktop_.AddWindow(100, 60, Filled(50, 50, kOther))),
          services_({.capture = &desktop_, .drawing = &drawing_}) {}

    static constexpr Bgr kBackground{1, 2, 3};
    static constexpr Bgr kOther{200, 200, 10};
    FakeDesktop desktop_;
    FakeDrawing drawing_;
    platform::WindowHandle game_;
    platform::WindowHandle other_;
    ScopedServices services_;
};

TEST_F(DesktopFixture, ScreenComposesWindowsByZOrderOverTheBackground) {
    const Image screen = desktop_.ComposeScreen();
    const Image game = Gradient(100, 80);
    struct Case {
        Point at;
        Bgr expected;
    };
    const Case cases[] = {
        {{0, 0}, kBackground},     {{20, 10}, game.At(0, 0)}, {{99, 59}, game.At(79, 49)},
        {{100, 60}, kOther},       {{119, 89}, kOther},       {{149, 109}, kOther},
        {{150, 110}, kBackground}, {{199, 149}, kBackground}, {{120, 50}, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(screen.At(c.at.x, c.at.y), c.expected);
    }
    ASSERT_TRUE(desktop_.BringToTop(game_));
    EXPECT_EQ(desktop_.ComposeScreen().At(100, 60), game.At(80, 50));
    desktop_.Find(game_)->visible = false;
    EXPECT_EQ(desktop_.ComposeScreen().At(30, 30), kBackground);
}

TEST_F(DesktopFixture, CaptureRectOnTheDesktopIsLiveInScreenCoordinates) {
    Image out;
    CaptureRect(FakeDesktop::kDesktop, 195, 145, 204, 149, out, false);
    ASSERT_EQ(out.Width(), 10);
    ASSERT_EQ(out.Height(), 5);
    EXPECT_EQ(out.At(4, 4), kBackground);
    EXPECT_EQ(out.At(5, 0), (Bgr{}));  // beyond the screen: black
    EXPECT_TRUE(drawing_.Drawn().empty());

    CaptureRect(FakeDesktop::kDesktop, 110, 70, 111, 71, out, true);
    EXPECT_EQ(out, Filled(2, 2, kOther));
    ASSERT_EQ(drawing_.Drawn().size(), 1u);
    const platform::DrawnPolyline& frame = drawing_.Drawn()[0];
    EXPECT_EQ(frame.window, FakeDesktop::kDesktop);
    EXPECT_EQ(frame.colour, 0x0000FF00u);
    EXPECT_EQ(frame.points,
              (std::vector<Point>{{110, 70}, {111, 70}, {111, 71}, {110, 71}, {110, 70}}));
}

TEST_F(DesktopFixture, CaptureRectOnTheGameWindowCropsTheSnapshot) {
    SnapshotBitmap = Gradient(60, 40);
    Image out;
    CaptureRect(game_, 5, 6, 14, 9, out, true);
    Image expected;
    ASSERT_TRUE(CropBitmap(SnapshotBitmap, 5, 6, 14, 9, expected));
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(drawing_.Drawn().empty());  // the draw flag is not used off the desktop
    SnapshotBitmap = Image{};
}

TEST_F(DesktopFixture, FailedCapturesLeaveOutEmpty) {
    Image out = Gradient(3, 3);
    EXPECT_FALSE(
        CaptureScreenRect(static_cast<platform::WindowHandle>(777), 0, 0, 5, 5, out, false));
    EXPECT_TRUE(out.Empty());
    out = Gradient(3, 3);
    EXPECT_FALSE(CaptureScreenRect(FakeDesktop::kDesktop, 10, 10, 5, 5, out, false));
    EXPECT_TRUE(out.Empty());
    EXPECT_TRUE(CaptureScreenRect(game_, 0, 0, 3, 3, out, false));  // the window's own pixels
    Image expected;
    CropBitmap(Gradient(100, 80), 0, 0, 3, 3, expected);
    EXPECT_EQ(out, expected);
}

TEST(CaptureScreenRect, WithoutACaptureServiceFails) {
    ScopedServices none(platform::Services{});
    Image out = Gradient(2, 2);
    EXPECT_FALSE(CaptureScreenRect(platform::WindowHandle::None, 0, 0, 1, 1, out, true));
    EXPECT_TRUE(out.Empty());
}

TEST(GetBitmapChecksum, IsTheInvertingCrcWalk) {
    const std::string abc = "abc";
    EXPECT_EQ(ChecksumBytes({reinterpret_cast<const uint8_t*>(abc.data()), abc.size()}),
              0xA6FFBCB0u);
    EXPECT_EQ(ChecksumBytes({}), 0xFFFFFFFFu);

    Image one(1, 1);
    one.Set(0, 0, {'a', 'b', 'c'});
    uint32_t sum = 0;
    ASSERT_TRUE(GetBitmapChecksum(one, sum));
    EXPECT_EQ(sum, 0xA6FFBCB0u);
}

TEST(GetBitmapChecksum, SkipsRowPaddingAndTakesRowsTopDown) {
    // 1 x 2: each row has one padding byte, which must not count.
    Image image(1, 2);
    image.Set(0, 0, {'a', 'b', 'c'});
    image.Set(0, 1, {'d', 'e', 'f'});
    image.Row(0)[3] = 0x5A;
    const std::string bytes = "abcdef";
    uint32_t sum = 0;
    ASSERT_TRUE(GetBitmapChecksum(image, sum));
    EXPECT_EQ(sum, ChecksumBytes({reinterpret_cast<const uint8_t*>(bytes.data()), 6}));
    uint32_t untouched = 99;
    EXPECT_FALSE(GetBitmapChecksum(Image{}, untouched));
    EXPECT_EQ(untouched, 99u);
}

TEST(SaveBitmapFile, WritesAFileThatReadsBack) {
    const std::string path = ::testing::TempDir() + "save_bitmap.bmp";
    const Image image = Gradient(13, 5);
    ASSERT_TRUE(SaveBitmapFile(image, path));
    EXPECT_EQ(ReadBmpFile(path).image, image);
    ASSERT_TRUE(SaveBitmapFile(Gradient(2, 2), path));  // replaced, not appended
    EXPECT_EQ(ReadBmpFile(path).image, Gradient(2, 2));
    EXPECT_FALSE(SaveBitmapFile(Image{}, path));
}

TEST(LoadTemplateBitmap, ReadsNumberedFilesFromTheResourceDirectory) {
    const std::string dir = ::testing::TempDir();
    ASSERT_TRUE(WriteBmpFile(Gradient(15, 15), dir + "157.bmp").Ok());
    platform::DirectoryResources resources(dir);
    ScopedServices services({.resources = &resources});
    EXPECT_EQ(LoadTemplateBitmap(157), Gradient(15, 15));
    EXPECT_EQ(GetBitmapSize(LoadTemplateBitmap(157)), (BitmapSize{15, 15}));
    EXPECT_TRUE(LoadTemplateBitmap(9999).Empty());
    EXPECT_EQ(GetBitmapSize(LoadTemplateBitmap(9999)), (BitmapSize{0, 0}));
}

TEST(LoadTemplateBitmap, WithoutAResourceServiceIsEmpty) {
    ScopedServices none(platform::Services{});
    EXPECT_TRUE(LoadTemplateBitmap(157).Empty());
}

}  // namespace
}  // namespace solvane
