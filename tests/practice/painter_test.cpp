// Rectangle fills write whole rows at once: each must paint exactly the rectangle within the clip
// and the picture, in its colour, and leave every other pixel as it was.

#include <gtest/gtest.h>

#include "tools/practice-table/painter.h"

namespace solvane::practice {
namespace {

constexpr int32_t kWidth = 13;
constexpr int32_t kHeight = 7;

// A picture whose every pixel differs from its neighbours, so a stray write shows.
Image Patterned() {
    Image image(kWidth, kHeight);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            image.Set(x, y, Bgr{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200});
        }
    }
    return image;
}

bool Inside(const Rect& r, int32_t x, int32_t y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

TEST(PainterTest, FillRectPaintsExactlyTheClippedRectangle) {
    const Rect whole{0, 0, kWidth - 1, kHeight - 1};
    const Rect clips[] = {whole, {2, 1, 9, 5}, {-5, -5, 40, 40}};
    const Rect rects[] = {
        {0, 0, kWidth - 1, kHeight - 1},  // the whole picture
        {3, 2, 3, 2},                     // one pixel
        {1, 1, 11, 1},                    // one row
        {4, 0, 4, 6},                     // one column
        {-3, -2, 5, 3},                   // past the left and top edges
        {8, 4, 30, 20},                   // past the right and bottom edges
        {-10, 3, 100, 4},                 // wider than the picture
        {6, 2, 5, 4},                     // empty: right before left
        {2, 5, 8, 4},                     // empty: bottom above top
        {20, 1, 25, 3},                   // wholly outside
    };
    const Bgr colours[] = {{90, 90, 90}, {10, 150, 240}};
    for (const Rect& clip : clips) {
        for (const Rect& r : rects) {
            for (const Bgr& colour : colours) {
                Image image = Patterned();
                Image expected = image;
                for (int32_t y = 0; y < kHeight; ++y) {
                    for (int32_t x = 0; x < kWidth; ++x) {
                        if (Inside(r, x, y) && Inside(clip, x, y)) expected.Set(x, y, colour);
                    }
                }
                Painter painter(image);
                painter.SetClip(clip);
                painter.FillRect(r, colour);
                // The bytes, row padding included.
                ASSERT_EQ(image.Bytes(), expected.Bytes())
                    << "rect " << r.left << "," << r.top << "," << r.right << "," << r.bottom
                    << " in clip " << clip.left << "," << clip.top << "," << clip.right << ","
                    << clip.bottom << ", colour " << int{colour.b} << "," << int{colour.g} << ","
                    << int{colour.r};
            }
        }
    }
}

}  // namespace
}  // namespace solvane::practice
