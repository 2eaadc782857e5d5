#include <gtest/gtest.h>

#include "table/element_layout.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/random_scene.h"

namespace solvane::practice {
namespace {

constexpr Point kAnchor{600, 370};
const DisplayScale kUnit;

struct SlotRectCase {
    int32_t slot;
    Rect expected;
};

// At 150 % every offset is 1.5 times its page length, rounded half away from zero; the window's
// halves stay the window's.
TEST(LayoutTest, AtAScaleEveryPageOffsetGrowsByOneRoundingRule) {
    const DisplayScale scale = DisplayScale::FromFactor(1.5).value();
    const Point anchor{900, 555};
    const ElementRects rects = TwoRowElementRects(anchor, scale);
    EXPECT_EQ(rects[BetButton], (Rect{900 - 95, 555 + 57, 900 + 44, 555 + 86}));
    EXPECT_EQ(rects[FoldButton], (Rect{900 - 249, 555 + 131, 900 - 117, 555 + 180}));
    EXPECT_EQ(rects[0], kEmptyElementRect);
    ElementRects oneRow = rects;
    PlaceActionButtonsInOneRow(oneRow, anchor, scale);
    EXPECT_EQ(oneRow[CallButton], (Rect{900 - 149, 555 + 60, 900 - 75, 555 + 120}));
    EXPECT_EQ(RankGlyphBox(0).At(anchor, scale), (Rect{900 - 483, 555 + 51, 900 - 456, 555 + 81}));
    EXPECT_EQ(SuitGlyphBox(6).At(anchor, scale),
              (Rect{900 - 257, 555 - 165, 900 - 207, 555 - 116}));
    EXPECT_EQ(SearchRegion(5, 1297, 1081, {0, 0}, scale), (Rect{603, 0, 693, 1081}));
    EXPECT_EQ(SearchRegion(7, 1297, 1081, {300, 400}, scale), (Rect{262, 362, 338, 438}));
    EXPECT_EQ(HomeIconSearchRect(1297, scale), (Rect{1297 - 83, 105, 1297, 563}));
}

// Hand-worked from the anchor (600, 370).
TEST(LayoutTest, TwoRowLayoutPlacesEverySlot) {
    const SlotRectCase cases[] = {
        {0, {0, 10, 0, 10}},        {11, {0, 10, 0, 10}},       {12, {470, 694, 516, 735}},
        {13, {321, 316, 407, 393}}, {14, {198, 196, 565, 462}}, {17, {198, 196, 565, 462}},
        {18, {470, 694, 516, 735}}, {19, {537, 408, 629, 427}}, {20, {434, 409, 522, 442}},
        {21, {434, 409, 522, 442}}, {22, {434, 457, 522, 490}}, {23, {0, 10, 0, 10}},
        {24, {421, 450, 452, 476}}, {25, {0, 10, 0, 10}},
    };
    const ElementRects rects = TwoRowElementRects(kAnchor, kUnit);
    for (const SlotRectCase& c : cases) {
        EXPECT_EQ(rects[static_cast<size_t>(c.slot)], c.expected) << "slot " << c.slot;
    }
}

TEST(LayoutTest, SingleRowLayoutMovesOnlyTheActionButtons) {
    ElementRects rects = TwoRowElementRects(kAnchor, kUnit);
    const ElementRects before = rects;
    PlaceActionButtonsInOneRow(rects, kAnchor, kUnit);
    EXPECT_EQ(rects[BetButton], (Rect{576, 411, 626, 450}));
    EXPECT_EQ(rects[CallButton], (Rect{501, 410, 550, 450}));
    EXPECT_EQ(rects[CheckButton], (Rect{501, 410, 550, 450}));
    EXPECT_EQ(rects[FoldButton], (Rect{435, 411, 485, 450}));
    for (int32_t slot : {12, 13, 14, 18, 24})
        EXPECT_EQ(rects[static_cast<size_t>(slot)], before[static_cast<size_t>(slot)]);
}

TEST(LayoutTest, CardBoxesStepFiftyPixelsAlongTheBoard) {
    EXPECT_EQ(RankGlyphBox(0).At(kAnchor, kUnit), (Rect{278, 404, 296, 424}));
    EXPECT_EQ(SuitGlyphBox(1).At(kAnchor, kUnit), (Rect{351, 424, 370, 443}));
    EXPECT_EQ(RankGlyphBox(2).At(kAnchor, kUnit), (Rect{224, 238, 242, 258}));
    EXPECT_EQ(RankGlyphBox(6).At(kAnchor, kUnit), (Rect{424, 238, 442, 258}));
    EXPECT_EQ(SuitGlyphBox(6).At(kAnchor, kUnit), (Rect{429, 260, 462, 293}));
}

TEST(LayoutTest, SearchRegionsOfTheSevenPhases) {
    const Rect expected[] = {{0, 0, 432, 360},     {432, 0, 864, 360}, {0, 360, 432, 721},
                             {432, 360, 864, 721}, {402, 0, 462, 721}, {0, 330, 864, 390},
                             {75, 175, 125, 225}};
    for (int32_t phase = 1; phase <= 7; ++phase) {
        EXPECT_EQ(SearchRegion(phase, 864, 721, {100, 200}, kUnit), expected[phase - 1]) << phase;
    }
}

// Each drawn element's template lies inside the rectangle its detector searches, and every
// point of the rectangle the reader then clicks in lands on that element.
TEST(LayoutTest, DrawnElementsSitInsideTheirSearchAndClickRectangles) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        const Scene scene = RandomScene(seed);
        const auto anchor = SceneAnchor(scene);
        if (!anchor) continue;
        ElementRects rects = TwoRowElementRects(*anchor, scene.scale);
        if (IsSingleRow(scene)) PlaceActionButtonsInOneRow(rects, *anchor, scene.scale);
        rects[YellowButton] = kYellowSearchArea.At(*anchor, scene.scale);
        for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
            const auto place = PlaceOf(scene, slot);
            if (!place) continue;
            const Rect t = TemplateRect(place->templateId, place->centre);
            const Rect r = rects[static_cast<size_t>(slot)];
            EXPECT_TRUE(t.left >= r.left && t.top >= r.top && t.right <= r.right &&
                        t.bottom <= r.bottom)
                << "seed " << seed << " slot " << slot;
            const auto click = ReaderClickRect(scene, slot);
            if (!click) continue;
            for (Point p : {Point{click->left, click->top}, Point{click->right, click->bottom},
                            Point{click->left, click->bottom}, Point{click->right, click->top}}) {
                EXPECT_EQ(ElementAtPoint(scene, p), slot) << "seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace solvane::practice
