#include "vision/color_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vision/pixel_fixture.h"

namespace solvane {
namespace {

using testing_support::Filled;
using testing_support::ScopedTolerance;

const Bgr kBack{10, 20, 30};
const ColorRef kMark = MakeColorRef(250, 40, 60);  // red 250, green 40, blue 60

Image WithMarks(int32_t w, int32_t h, const std::vector<Point>& marks) {
    Image image = Filled(w, h, kBack);
    for (const Point p : marks) image.Set(p.x, p.y, BgrOf(kMark));
    return image;
}

struct FindCase {
    const char* name;
    std::vector<Point> marks;
    Rect rect;
    int32_t mode, order;
    bool inclusive;
    bool found;
    Point out;
};

TEST(FindColorPixel, ModesOrdersAndBounds) {
    const FindCase cases[] = {
        {"extreme right keeps the top-most of the column",
         {{5, 9}, {7, 2}, {7, 4}},
         {0, 0, 20, 20},
         SEARCH_EXTREME_COLUMN,
         1,
         false,
         true,
         {7, 2}},
        {"extreme left",
         {{5, 9}, {7, 2}, {3, 12}, {3, 15}},
         {0, 0, 20, 20},
         SEARCH_EXTREME_COLUMN,
         0,
         false,
         true,
         {3, 12}},
        {"extreme left, later rows only replace when strictly left",
         {{4, 1}, {4, 0}, {9, 3}},
         {0, 0, 20, 20},
         SEARCH_EXTREME_COLUMN,
         0,
         false,
         true,
         {4, 0}},
        {"first row from the top, left-most in it",
         {{9, 3}, {2, 3}, {1, 8}},
         {0, 0, 20, 20},
         SEARCH_FIRST_ROW,
         0,
         false,
         true,
         {2, 3}},
        {"first row from the bottom, left-most in it",
         {{9, 3}, {6, 11}, {4, 11}, {1, 8}},
         {0, 0, 20, 20},
         SEARCH_FIRST_ROW,
         1,
         false,
         true,
         {4, 11}},
        {"right column unseen without the inclusive flag",
         {{10, 5}},
         {2, 2, 10, 10},
         SEARCH_FIRST_ROW,
         0,
         false,
         false,
         {-1, -1}},
        {"right column seen with it",
         {{10, 5}},
         {2, 2, 10, 10},
         SEARCH_FIRST_ROW,
         0,
         true,
         true,
         {10, 5}},
        {"bottom row unseen without the flag",
         {{5, 10}},
         {2, 2, 10, 10},
         SEARCH_EXTREME_COLUMN,
         1,
         false,
         false,
         {-1, -1}},
        {"bottom row seen with it",
         {{5, 10}},
         {2, 2, 10, 10},
         SEARCH_EXTREME_COLUMN,
         1,
         true,
         true,
         {5, 10}},
        {"left and top edges are inside",
         {{2, 2}},
         {2, 2, 10, 10},
         SEARCH_FIRST_ROW,
         1,
         false,
         true,
         {2, 2}},
        {"outside the rectangle is not seen",
         {{1, 5}, {5, 1}},
         {2, 2, 10, 10},
         SEARCH_EXTREME_COLUMN,
         0,
         true,
         false,
         {-1, -1}},
        {"rectangle clipped to the image",
         {{19, 19}},
         {0, 0, 500, 500},
         SEARCH_FIRST_ROW,
         1,
         true,
         true,
         {19, 19}},
        {"negative start clipped to 0",
         {{0, 0}},
         {-5, -5, 3, 3},
         SEARCH_FIRST_ROW,
         0,
         false,
         true,
         {0, 0}},
        {"inverted rectangle searches nothing",
         {{5, 5}},
         {8, 8, 2, 2},
         SEARCH_FIRST_ROW,
         0,
         false,
         false,
         {-1, -1}},
        {"unknown mode", {{5, 5}}, {0, 0, 20, 20}, 2, 0, false, false, {-1, -1}},
        {"unknown order", {{5, 5}}, {0, 0, 20, 20}, SEARCH_FIRST_ROW, 2, false, false, {-1, -1}},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image = WithMarks(20, 20, c.marks);
        Point out{42, 42};
        EXPECT_EQ(FindColorPixel(image, kMark, out, c.rect.left, c.rect.top, c.rect.right,
                                 c.rect.bottom, c.mode, c.order, c.inclusive),
                  c.found);
        EXPECT_EQ(out, c.out);
    }
}

TEST(FindColorPixel, StartAtOrBeyondTheEdgeLeavesOutUnchanged) {
    const Image image = WithMarks(20, 10, {{5, 5}});
    const Rect cases[] = {{20, 0, 30, 5}, {0, 10, 5, 30}, {25, 0, 30, 5}, {0, 12, 30, 30}};
    for (const Rect& r : cases) {
        SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top));
        Point out{42, 42};
        EXPECT_FALSE(FindColorPixel(image, kMark, out, r.left, r.top, r.right, r.bottom,
                                    SEARCH_FIRST_ROW, 0, true));
        EXPECT_EQ(out, (Point{42, 42}));
    }
    Point out{42, 42};
    EXPECT_FALSE(FindColorPixel(Image{}, kMark, out, 0, 0, 5, 5, SEARCH_FIRST_ROW, 0, true));
    EXPECT_EQ(out, (Point{42, 42}));
}

TEST(FindColorPixel, UsesMatchTolerance) {
    Image image = Filled(10, 10, kBack);
    image.Set(4, 6, {85, 65, 225});  // differs from the mark by 25 on every channel
    Point out;
    {
        ScopedTolerance tolerance(25);
        EXPECT_TRUE(FindColorPixel(image, kMark, out, 0, 0, 10, 10, SEARCH_FIRST_ROW, 0, false));
        EXPECT_EQ(out, (Point{4, 6}));
    }
    ScopedTolerance tolerance(24);
    EXPECT_FALSE(FindColorPixel(image, kMark, out, 0, 0, 10, 10, SEARCH_FIRST_ROW, 0, false));
}

TEST(CountColorPixels, CountsWithinInclusiveUnclampedBounds) {
    struct Case {
        ColorRef colour;
        int32_t tolerance;
        Bgr pixel;
        int32_t count;  // of 6 such pixels among 4 others of the background
    };
    const Case cases[] = {
        {0x212121, 5, {0x21, 0x1C, 0x26}, 6},  // red 0x26, green 0x1C: both at the bound
        {0x212121, 5, {0x21, 0x21, 0x27}, 0},  // red 0x27 is one beyond
        {0x212121, 0, {0x21, 0x21, 0x21}, 6},
        {0x212121, -1, {0x21, 0x21, 0x21}, 0},
        {0x000000, 3, {3, 0, 2}, 6},  // lower bound below 0 is not clamped away
        {0xFFFFFF, 10, {245, 255, 250}, 6},
        {0xFFFFFF, 10, {244, 255, 250}, 0},
        {0x000000, 2147483647, {255, 255, 255}, 10},  // everything, background too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colour) + " +/- " + std::to_string(c.tolerance));
        Image image = Filled(5, 2, {200, 100, 150});
        for (int32_t x = 0; x < 3; ++x) {
            image.Set(x, 0, c.pixel);
            image.Set(x, 1, c.pixel);
        }
        EXPECT_EQ(CountColorPixels(image, c.colour, c.tolerance), c.count);
    }
    EXPECT_EQ(CountColorPixels(Image{}, 0, 10), 0);
}

TEST(CountColorPixels, IgnoresMatchTolerance) {
    ScopedTolerance tolerance(100);
    const Image image = Filled(3, 3, {10, 10, 10});
    EXPECT_EQ(CountColorPixels(image, 0x000000, 9), 0);
    EXPECT_EQ(CountColorPixels(image, 0x000000, 10), 9);
}

TEST(SeparateColor, ReducesToExactlyTwoColours) {
    const ColorRef key = MakeColorRef(200, 30, 30);
    const ColorRef other = MakeColorRef(255, 255, 255);
    Image image = Filled(4, 3, {0, 0, 0});
    image.Set(1, 1, {35, 25, 195});  // within 5 of the key on every channel
    image.Set(2, 1, {36, 30, 200});  // blue 6 away
    Image result;
    EXPECT_TRUE(SeparateColor(image, key, other, result, 5));
    ASSERT_EQ(result.Width(), 4);
    ASSERT_EQ(result.Height(), 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 4; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(result.At(x, y), BgrOf((x == 1 && y == 1) ? key : other));
        }
    }
}

TEST(SeparateColor, NoKeyPixelStillDeliversTheOtherColour) {
    const Image image = Filled(3, 2, {0, 0, 0});
    Image result = Filled(9, 9, {1, 2, 3});
    EXPECT_FALSE(SeparateColor(image, MakeColorRef(255, 0, 0), MakeColorRef(9, 8, 7), result, 10));
    EXPECT_EQ(result, Filled(3, 2, BgrOf(MakeColorRef(9, 8, 7))));
}

TEST(SeparateColor, MayReplaceItsOwnInput) {
    Image image = Filled(3, 3, {0, 0, 0});
    image.Set(2, 2, {255, 255, 255});
    EXPECT_TRUE(SeparateColor(image, 0xFFFFFF, 0x000000, image, 0));
    Image expected = Filled(3, 3, {0, 0, 0});
    expected.Set(2, 2, {255, 255, 255});
    EXPECT_EQ(image, expected);
}

}  // namespace
}  // namespace solvane
