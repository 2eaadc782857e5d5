#pragma once

// Where the table reader looks for each element, as fixed offsets from the game's anchor, and
// how it searches. The renderer draws every element at these places; a reader shares them.

#include <array>
#include <cstdint>
#include <span>

#include "platform/geometry.h"
#include "table/table_state.h"
#include "vision/image.h"

namespace solvane::practice {

inline constexpr int32_t kElementCount = kTableStateLength;
// The rectangle every slot holds before the layout gives it a place.
inline constexpr Rect kEmptyElementRect{0, 10, 0, 10};

// A rectangle given as offsets from the anchor (ax, ay).
struct AnchorOffsets {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    constexpr Rect At(Point anchor) const {
        return {anchor.x + left, anchor.y + top, anchor.x + right, anchor.y + bottom};
    }
};

using ElementRects = std::array<Rect, kElementCount>;

// GameScreen::ApplyLayout: the 26 rectangles of the two-row arrangement around an anchor.
ElementRects ApplyLayout(Point anchor);
// Replaces slots 19 to 22 by the single-row arrangement, as after RowLayoutMarker is found.
void ApplySingleRowLayout(ElementRects& rects, Point anchor);

// The card places: 0 and 1 are the hole cards, 2 to 6 the board cards in dealing order.
inline constexpr int32_t kCardPlaceCount = kTableCardCount;
AnchorOffsets RankGlyphBox(int32_t place);
AnchorOffsets SuitGlyphBox(int32_t place);
inline constexpr bool IsHoleCardPlace(int32_t place) {
    return place < 2;
}

// DetectYellowButton's own search area.
inline constexpr AnchorOffsets kYellowSearchArea{-82, -66, 216, 86};

// The rectangle a dialog detector moves its slot onto, around the hit centre (x, y).
AnchorOffsets HitRectOffsets(int32_t slot);

// The anchor search.
inline constexpr Point kTemplate183AnchorOffset{508, 22};
// Search region of SearchPhase 1 to 7 in a window w x h; lastMatch serves phase 7.
Rect SearchRegion(int32_t phase, int32_t w, int32_t h, Point lastMatch);
inline constexpr int32_t kHomeIconTolerance = 25;
inline constexpr int32_t kHomeIconMismatchPercent = 15;
Rect HomeIconSearchRect(int32_t windowWidth);
inline constexpr int32_t kPanelTolerance = 35;
inline constexpr int32_t kTableAnchorTolerance = 25;

// The two pixel tests a yellow-bar hit P must pass.
inline constexpr ColorRef kLabelDark = MakeColorRef(33, 33, 33);
inline constexpr ColorRef kLabelBlack = MakeColorRef(0, 0, 0);
inline constexpr int32_t kLabelTolerance = 5;
inline constexpr int32_t kLabelMinPixels = 50;
inline constexpr AnchorOffsets kLabelRect{35, -8, 140, 10};
inline constexpr ColorRef kOrangeEdge = MakeColorRef(255, 150, 0);
inline constexpr int32_t kOrangeMinPixels = 10;
inline constexpr AnchorOffsets kOrangeRectBelow{20, 12, 30, 28};
inline constexpr AnchorOffsets kOrangeRectAbove{20, -23, 30, -7};

// The card print the reader tries, dark first.
inline constexpr ColorRef kDarkInk = MakeColorRef(57, 36, 19);
inline constexpr ColorRef kRedInk = MakeColorRef(167, 21, 6);
inline constexpr ColorRef kCardPaper = MakeColorRef(255, 255, 255);

// One element detector: its slot, its templates in search order and its tolerance.
struct Detector {
    int32_t slot = 0;
    std::span<const int32_t> templates;
    int32_t tolerance = 0;
};
// The detectors in the order of one table read (14 and 16 both listed; a read runs one).
std::span<const Detector> DetectorsInReadOrder();
const Detector& DetectorFor(int32_t slot);
// The panel-anchor templates in search order: 998, 997, 996.
std::span<const int32_t> YellowBarTemplates();
// True for the slots a panel-anchored read looks at (14 to 18).
inline constexpr bool IsPanelSlot(int32_t slot) {
    return slot >= NoButton && slot <= YellowButton;
}

}  // namespace solvane::practice
