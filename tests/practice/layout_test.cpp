#include <gtest/gtest.h>

#include "table/element_layout.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/random_scene.h"

namespace solvane::practice {
namespace {

constexpr Point kAnchor{600, 370};

struct SlotRectCase {
    int32_t slot;
    Rect expected;
};

// Hand-worked from the anchor (600, 370).
TEST(LayoutTest, TwoRowLayoutPlacesEverySlot) {
    const SlotRectCase cases[] = {
        {0, {0, 10, 0, 10}},        {11, {0, 10, 0, 10}},       {12, {470, 694, 516, 735}},
        {13, {321, 316, 407, 393}}, {14, {198, 196, 565, 462}}, {17, {198, 196, 565, 462}},
        {18, {470, 694, 516, 735}}, {19, {537, 408, 629, 427}}, {20, {434, 409, 522, 442}},
        {21, {434, 409, 522, 442}}, {22, {434, 457, 522, 490}}, {23, {0, 10, 0, 10}},
        {24, {421, 450, 452, 476}}, {25, {0, 10, 0, 10}},
    };
    const ElementRects rects = TwoRowElementRects(kAnchor);
    for (const SlotRectCase& c : cases) {
        EXPECT_EQ(rects[static_cast<size_t>(c.slot)], c.expected) << "slot " << c.slot;
    }
}

TEST(LayoutTest, SingleRowLayoutMovesOnlyTheActionButtons) {
    ElementRects rects = TwoRowElementRects(kAnchor);
    const ElementRects before = rects;
    PlaceActionButtonsInOneRow(rects, kAnchor);
    EXPECT_EQ(rects[BetButton], (Rect{576, 411, 626, 450}));
    EXPECT_EQ(rects[CallButton], (Rect{501, 410, 550, 450}));
    EXPECT_EQ(rects[CheckButton], (Rect{501, 410, 550, 450}));
    EXPECT_EQ(rects[FoldButton], (Rect{435, 411, 485, 450}));
    for (int32_t slot : {12, 13, 14, 18, 24})
        EXPECT_EQ(rects[static_cast<size_t>(slot)], before[static_cast<size_t>(slot)]);
}

TEST(LayoutTest, CardBoxesStepFiftyPixelsAlongTheBoard) {
    EXPECT_EQ(RankGlyphBox(0).At(kAnchor), (Rect{278, 404, 296, 424}));
    EXPECT_EQ(SuitGlyphBox(1).At(kAnchor), (Rect{351, 424, 370, 443}));
    EXPECT_EQ(RankGlyphBox(2).At(kAnchor), (Rect{224, 238, 242, 258}));
    EXPECT_EQ(RankGlyphBox(6).At(kAnchor), (Rect{424, 238, 442, 258}));
    EXPECT_EQ(SuitGlyphBox(6).At(kAnchor), (Rect{429, 260, 462, 293}));
}

TEST(LayoutTest, SearchRegionsOfTheSevenPhases) {
    const Rect expected[] = {{0, 0, 432, 360},     {432, 0, 864, 360}, {0, 360, 432, 721},
                             {432, 360, 864, 721}, {402, 0, 462, 721}, {0, 330, 864, 390},
                             {75, 175, 125, 225}};
    for (int32_t phase = 1; phase <= 7; ++phase) {
        EXPECT_EQ(SearchRegion(phase, 864, 721, {100, 200}), expected[phase - 1]) << phase;
    }
}

// Each drawn element's template lies inside the rectangle its detector searches, and every
// point of the rectangle the reader then clicks in lands on that element.
TEST(LayoutTest, DrawnElementsSitInsideTheirSearchAndClickRectangles) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        const Scene scene = RandomScene(seed);
        const auto anchor = SceneAnchor(scene);
        if (!anchor) continue;
        ElementRects rects = TwoRowElementRects(*anchor);
        if (IsSingleRow(scene)) PlaceActionButtonsInOneRow(rects, *anchor);
        rects[YellowButton] = kYellowSearchArea.At(*anchor);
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
