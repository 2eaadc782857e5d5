// Captures of real windows: byte for byte what the window shows, the surface kept from pass to
// pass, black beyond the screen, and failure (never a picture) for a window that is gone.

#include <gtest/gtest.h>

#include <vector>

#include "platform/screen_capture.h"
#include "platform/win32/win32_desktop.h"
#include "test_window.h"
#include "vision/capture.h"

namespace solvane {
namespace {

using testing_win32::TestWindow;

class ScreenCaptureTest : public ::testing::Test {
  protected:
    ScreenCaptureTest() : scope_(desktop_.AsServices()) {}
    platform::ScreenCapture& Capture() { return *platform::Current().capture; }

    platform::win32::Win32Desktop desktop_;
    platform::ServicesScope scope_;
};

Image Crop(const Image& source, int32_t left, int32_t top, int32_t width, int32_t height) {
    Image out;
    CropBitmap(source, left, top, left + width - 1, top + height - 1, out);
    return out;
}

TEST_F(ScreenCaptureTest, AWindowIsCapturedByteForByteAtEveryOffset) {
    const Image pattern = testing_win32::PatternPicture(201, 117);
    TestWindow window("painted", 233, 151, 201, 117);
    SetWindowPos(window.Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    window.Show(pattern);

    Image whole;
    ASSERT_TRUE(Capture().CaptureWindowRect(window.Handle(), {0, 0, 200, 116}, whole));
    EXPECT_EQ(whole, pattern);
    Image part;
    ASSERT_TRUE(Capture().CaptureWindowRect(window.Handle(), {13, 7, 13 + 49, 7 + 30}, part));
    EXPECT_EQ(part, Crop(pattern, 13, 7, 50, 31));
    // The same pixels through the desktop window, in screen coordinates.
    Image screen;
    ASSERT_TRUE(Capture().CaptureWindowRect(Capture().DesktopWindow(),
                                            {233 + 13, 151 + 7, 233 + 62, 151 + 37}, screen));
    EXPECT_EQ(screen, part);
}

TEST_F(ScreenCaptureTest, ASteadySizeReusesTheSurfaceAndMakesNoGdiObject) {
    TestWindow window("steady", 40, 40, 300, 200);
    window.Show(testing_win32::PatternPicture(300, 200));
    Image out;
    ASSERT_TRUE(Capture().CaptureWindowRect(window.Handle(), {0, 0, 299, 199}, out));
    const int32_t surfaces = desktop_.CaptureSurfacesMade();
    const auto before = platform::win32::CurrentGuiObjectCounts();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(Capture().CaptureWindowRect(window.Handle(), {0, 0, 299, 199}, out));
    }
    EXPECT_EQ(desktop_.CaptureSurfacesMade(), surfaces);
    EXPECT_EQ(platform::win32::CurrentGuiObjectCounts().gdi, before.gdi);
    ASSERT_TRUE(Capture().CaptureWindowRect(window.Handle(), {0, 0, 99, 99}, out));
    EXPECT_EQ(desktop_.CaptureSurfacesMade(), surfaces + 1);
}

TEST_F(ScreenCaptureTest, PixelsBeyondTheScreenAreBlack) {
    const Image pattern = testing_win32::PatternPicture(64, 48);
    TestWindow window("corner", 0, 0, 64, 48);
    SetWindowPos(window.Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    window.Show(pattern);
    Image out;
    ASSERT_TRUE(Capture().CaptureWindowRect(window.Handle(), {-10, -5, 63, 47}, out));
    ASSERT_EQ(out.Width(), 74);
    ASSERT_EQ(out.Height(), 53);
    EXPECT_EQ(out.At(0, 0), (Bgr{}));
    EXPECT_EQ(out.At(9, 52), (Bgr{}));
    EXPECT_EQ(Crop(out, 10, 5, 64, 48), pattern);
}

// Parts of a window, one partly off the screen, land where a whole capture has them; the rest of
// the picture is kept, also when parts close together are copied from the screen as their
// bounding rectangle; steady part captures of the frame's size make no GDI object.
TEST_F(ScreenCaptureTest, PartsAreThePixelsOfTheWholeCaptureAndReuseItsSurface) {
    const Image pattern = testing_win32::PatternPicture(160, 120);
    TestWindow window("parts", 0, 0, 160, 120);
    SetWindowPos(window.Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    window.Show(pattern);
    const Rect frame{-4, -3, 159, 119};
    Image whole;
    ASSERT_TRUE(Capture().CaptureWindowRect(window.Handle(), frame, whole));
    const std::vector<Rect> farApart{{-10, -10, 20, 15}, {50, 40, 90, 60}, {100, 100, 200, 200}};
    const std::vector<Rect> closeTogether{{10, 10, 49, 29}, {10, 31, 29, 50}, {31, 31, 49, 50}};
    for (const std::vector<Rect>& parts : {farApart, closeTogether}) {
        const Bgr kept{1, 2, 3};
        Image picture(whole.Width(), whole.Height());
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) picture.Set(x, y, kept);
        }
        const int32_t surfaces = desktop_.CaptureSurfacesMade();
        const auto before = platform::win32::CurrentGuiObjectCounts();
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(Capture().CaptureWindowRects(window.Handle(), frame, parts, picture));
        }
        EXPECT_EQ(desktop_.CaptureSurfacesMade(), surfaces);
        EXPECT_EQ(platform::win32::CurrentGuiObjectCounts().gdi, before.gdi);
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) {
                const Point p{x + frame.left, y + frame.top};
                bool taken = false;
                for (const Rect& r : parts) {
                    taken = taken ||
                            (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom);
                }
                ASSERT_EQ(picture.At(x, y), taken ? whole.At(x, y) : kept) << x << "," << y;
            }
        }
    }
}

TEST_F(ScreenCaptureTest, AGoneWindowOrAnImpossibleSizeIsAFailureNotAPicture) {
    TestWindow window("gone", 10, 10, 100, 100);
    const platform::WindowHandle gone = window.Handle();
    window.Destroy();
    Image out;
    EXPECT_FALSE(Capture().CaptureWindowRect(gone, {0, 0, 9, 9}, out));
    EXPECT_FALSE(Capture().CaptureWindowRect(Capture().DesktopWindow(), {5, 5, 4, 4}, out));
    EXPECT_FALSE(
        Capture().CaptureWindowRect(Capture().DesktopWindow(), {0, 0, 1 << 20, 1 << 20}, out));
    const std::vector<Rect> parts{{0, 0, 3, 3}};
    EXPECT_FALSE(Capture().CaptureWindowRects(gone, {0, 0, 9, 9}, parts, out));
}

}  // namespace
}  // namespace solvane
