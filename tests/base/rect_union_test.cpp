#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "base/rect_union.h"

namespace solvane {
namespace {

struct UnionCase {
    const char* name;
    std::vector<Rect> rects;
    std::vector<Rect> expected;
};

TEST(RectUnionTest, DisjointUnionOfWorkedExamples) {
    const UnionCase cases[] = {
        {"nothing", {}, {}},
        {"empty and inverted ones are left out", {{5, 5, 4, 9}, {5, 5, 9, 4}}, {}},
        {"one", {{2, 3, 4, 5}}, {{2, 3, 4, 5}}},
        {"one inside another", {{0, 0, 9, 9}, {2, 2, 3, 3}}, {{0, 0, 9, 9}}},
        {"side by side, touching", {{0, 0, 4, 3}, {5, 0, 9, 3}}, {{0, 0, 9, 3}}},
        {"one above the other, touching", {{0, 0, 4, 3}, {0, 4, 4, 7}}, {{0, 0, 4, 7}}},
        {"a column apart stay two", {{0, 0, 4, 3}, {6, 0, 9, 3}}, {{0, 0, 4, 3}, {6, 0, 9, 3}}},
        {"crossing: a plus sign in three bands",
         {{4, 0, 5, 9}, {0, 4, 9, 5}},
         {{4, 0, 5, 3}, {0, 4, 9, 5}, {4, 6, 5, 9}}},
        {"overlapping corners",
         {{0, 0, 5, 5}, {3, 3, 8, 8}},
         {{0, 0, 5, 2}, {0, 3, 8, 5}, {3, 6, 8, 8}}},
    };
    for (const UnionCase& c : cases) {
        EXPECT_EQ(DisjointUnion(c.rects), c.expected) << c.name;
    }
}

// Random rectangles on a small grid, checked pixel by pixel: the union covers exactly the
// pixels of the rectangles, each once.
TEST(RectUnionTest, DisjointUnionCoversEveryPixelOnce) {
    constexpr int32_t kSide = 40;
    std::mt19937 random(22);
    std::uniform_int_distribution<int32_t> place(-3, kSide + 2);
    for (int round = 0; round < 300; ++round) {
        std::vector<Rect> rects(static_cast<size_t>(1 + round % 9));
        for (Rect& r : rects) r = {place(random), place(random), place(random), place(random)};
        const std::vector<Rect> pieces = DisjointUnion(rects);
        for (int32_t y = -4; y < kSide + 4; ++y) {
            for (int32_t x = -4; x < kSide + 4; ++x) {
                const Rect pixel{x, y, x, y};
                bool inRects = false;
                for (const Rect& r : rects) inRects = inRects || Encloses(r, pixel);
                int32_t inPieces = 0;
                for (const Rect& p : pieces) inPieces += Encloses(p, pixel) ? 1 : 0;
                ASSERT_EQ(inPieces, inRects ? 1 : 0)
                    << "round " << round << " at " << x << "," << y;
            }
        }
    }
}

struct CoverCase {
    const char* name;
    Rect r;
    bool covered;
};

TEST(RectUnionTest, CoveredByAsksForEveryPixel) {
    const std::vector<Rect> parts{{0, 0, 9, 9}, {10, 0, 19, 4}, {30, 30, 39, 39}};
    const CoverCase cases[] = {
        {"inside one part", {2, 2, 5, 5}, true},
        {"across two parts that touch", {5, 1, 15, 4}, true},
        {"one row below the second part", {5, 1, 15, 5}, false},
        {"in the gap between parts", {20, 0, 29, 0}, false},
        {"empty", {7, 7, 6, 6}, true},
        {"one pixel off a corner", {39, 39, 40, 40}, false},
    };
    for (const CoverCase& c : cases) EXPECT_EQ(CoveredBy(c.r, parts), c.covered) << c.name;
}

}  // namespace
}  // namespace solvane
