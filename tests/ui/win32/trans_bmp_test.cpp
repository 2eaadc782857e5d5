// CTransBmp draws with exactly the pure white pixels left out, at its size or stretched.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "base/image.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/windows_api.h"
#include "screen_pixels.h"
#include "ui/trans_bmp.h"

namespace solvane::ui {
namespace {

using platform::win32::GdiObject;
using platform::win32::MemoryDc;
using platform::win32::SelectedObject;
using platform::win32::WindowDc;
using testing_win32::ImageOfBitmap;

constexpr Bgr kWhite{255, 255, 255};
constexpr Bgr kCanvasColour{40, 120, 20};

// A screen-compatible bitmap in a memory DC, as a paint's buffer is, filled with one colour.
class Canvas {
  public:
    Canvas(int width, int height)
        : screen_(WindowDc::OfScreen()),
          dc_(screen_.Get()),
          bitmap_(CreateCompatibleBitmap(screen_.Get(), width, height)),
          selected_(dc_.Get(), bitmap_.Get()) {
        const GdiObject<HBRUSH> brush(CreateSolidBrush(ColorRefOf(kCanvasColour)));
        const RECT all{0, 0, width, height};
        FillRect(dc_.Get(), &all, brush.Get());
    }
    HDC Dc() const { return dc_.Get(); }
    Image Pixels() const {
        GdiFlush();
        // GetDIBits wants the bitmap out of any DC.
        const GdiObject<HBITMAP> placeholder(CreateCompatibleBitmap(screen_.Get(), 1, 1));
        const HGDIOBJ held = SelectObject(dc_.Get(), placeholder.Get());
        Image image = ImageOfBitmap(bitmap_.Get());
        SelectObject(dc_.Get(), held);
        return image;
    }

  private:
    WindowDc screen_;
    MemoryDc dc_;
    GdiObject<HBITMAP> bitmap_;
    SelectedObject selected_;
};

Image Row(const std::vector<Bgr>& pixels) {
    Image image(static_cast<int32_t>(pixels.size()), 1);
    for (size_t x = 0; x < pixels.size(); ++x) image.Set(static_cast<int32_t>(x), 0, pixels[x]);
    return image;
}

bool Near(Bgr a, Bgr b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(CTransBmp, DrawLeavesOutOnlyPureWhite) {
    struct Case {
        const char* name;
        std::vector<Bgr> picture;
    };
    const Case cases[] = {
        {"mixed", {kWhite, {254, 255, 255}, {0, 0, 255}, {0, 0, 0}, {255, 254, 255}}},
        {"all white draws nothing", {kWhite, kWhite, kWhite}},
        {"no white is an opaque rectangle", {{1, 2, 3}, {255, 255, 254}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CTransBmp bitmap = CTransBmp::FromImage(Row(c.picture));
        ASSERT_FALSE(bitmap.Empty());
        EXPECT_EQ(bitmap.GetSize().cx, static_cast<LONG>(c.picture.size()));
        EXPECT_EQ(bitmap.GetSize().cy, 1);
        const Canvas canvas(12, 4);
        bitmap.Draw(canvas.Dc(), 3, 2);
        const Image result = canvas.Pixels();
        for (int32_t y = 0; y < result.Height(); ++y) {
            for (int32_t x = 0; x < result.Width(); ++x) {
                const int32_t px = x - 3;
                const bool inside =
                    y == 2 && px >= 0 && px < static_cast<int32_t>(c.picture.size());
                const Bgr expected = inside && c.picture[static_cast<size_t>(px)] != kWhite
                                         ? c.picture[static_cast<size_t>(px)]
                                         : kCanvasColour;
                EXPECT_EQ(result.At(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(CTransBmp, MaskIsSetExactlyWhereThePictureIsWhite) {
    const CTransBmp bitmap =
        CTransBmp::FromImage(Row({kWhite, {254, 255, 255}, {0, 0, 0}, kWhite, {10, 200, 30}}));
    const WindowDc screen = WindowDc::OfScreen();
    const BitmapHandle mask = bitmap.CreateMask(screen.Get());
    ASSERT_TRUE(mask);
    BITMAP info{};
    GetObjectW(mask.Get(), sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    const Image bits = ImageOfBitmap(mask.Get());
    const std::vector<bool> expectedSet = {true, false, false, true, false};
    for (size_t x = 0; x < expectedSet.size(); ++x) {
        EXPECT_EQ(bits.At(static_cast<int32_t>(x), 0) == kWhite, expectedSet[x]) << "at " << x;
    }
}

TEST(CTransBmp, DrawStretchedScalesTheColoursAndLeavesOutWhite) {
    Image picture(2, 2);
    picture.Set(0, 0, {0, 0, 255});
    picture.Set(1, 0, kWhite);
    picture.Set(0, 1, kWhite);
    picture.Set(1, 1, {255, 0, 0});
    const CTransBmp bitmap = CTransBmp::FromImage(picture);
    const Canvas canvas(20, 20);
    bitmap.DrawStretched(canvas.Dc(), 2, 2, 16, 16);
    const Image result = canvas.Pixels();
    // Quadrant centres, away from the smoothing at the seams.
    EXPECT_TRUE(Near(result.At(5, 5), {0, 0, 255}, 16));
    EXPECT_TRUE(Near(result.At(14, 5), kCanvasColour, 16));
    EXPECT_TRUE(Near(result.At(5, 14), kCanvasColour, 16));
    EXPECT_TRUE(Near(result.At(14, 14), {255, 0, 0}, 16));
    EXPECT_EQ(result.At(1, 1), kCanvasColour) << "nothing outside the target rectangle";
    EXPECT_EQ(result.At(18, 18), kCanvasColour);
}

TEST(CTransBmp, AnEmptyBitmapDrawsNothing) {
    const CTransBmp empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.GetSize().cx, 0);
    const Canvas canvas(4, 4);
    empty.Draw(canvas.Dc(), 0, 0);
    empty.DrawStretched(canvas.Dc(), 0, 0, 4, 4);
    EXPECT_EQ(canvas.Pixels().At(1, 1), kCanvasColour);
    EXPECT_TRUE(CTransBmp::FromImage(Image()).Empty());
}

}  // namespace
}  // namespace solvane::ui
