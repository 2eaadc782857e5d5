#pragma once

// Where the table's elements lie: every rectangle is a fixed offset from the game's anchor, in
// window coordinates. These tables are the reader's own; the game draws at the same offsets. The
// offsets are page pixels: at a display scale each becomes DisplayScale::Px of itself.

#include <array>
#include <cstdint>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "engine/table_state.h"

namespace solvane {

using ElementRects = std::array<Rect, kTableStateLength>;

// What every slot holds before the layout gives it a place; nothing can be clicked in it.
inline constexpr Rect kEmptyElementRect{0, 10, 0, 10};

// A rectangle given as offsets from a point (the anchor, or a template hit).
struct AnchorOffsets {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // The rectangle around p (screen pixels) with every offset at the scale.
    Rect At(Point p, const DisplayScale& scale) const {
        return {p.x + scale.Px(left), p.y + scale.Px(top), p.x + scale.Px(right),
                p.y + scale.Px(bottom)};
    }
};

// The 26 rectangles around the anchor with the action buttons in two rows; slots without an
// element get kEmptyElementRect.
ElementRects TwoRowElementRects(Point anchor, const DisplayScale& scale);

// Moves Bet, Call, Check and Fold to the single-row arrangement around the anchor.
void PlaceActionButtonsInOneRow(ElementRects& rects, Point anchor, const DisplayScale& scale);

// The card places: 0 and 1 the hole cards, 2 to 6 the board in dealing order. Out-of-range
// places give an empty box.
inline constexpr int32_t kCardPlaceCount = kTableCardCount;
AnchorOffsets RankGlyphBox(int32_t place);
AnchorOffsets SuitGlyphBox(int32_t place);
// Places 0 and 1 hold the player's own cards.
constexpr bool IsHoleCardPlace(int32_t place) {
    return place >= 0 && place < 2;
}

// The yellow button is searched in this area around the anchor, whatever the anchor's kind.
inline constexpr AnchorOffsets kYellowSearchArea{-82, -66, 216, 86};

// Around a yellow-bar hit P: the bar's dark label to its right, and its orange edge below or,
// failing that, above.
inline constexpr AnchorOffsets kYellowLabelArea{35, -8, 140, 10};
inline constexpr AnchorOffsets kYellowEdgeBelow{20, 12, 30, 28};
inline constexpr AnchorOffsets kYellowEdgeAbove{20, -23, 30, -7};

// The second table piece (template 183) lies this far up and left of the anchor (page pixels).
inline constexpr Point kSecondTablePieceOffset{508, 22};

// The rectangle a detector moves its slot onto, around the centre of its template hit; for
// slots whose rectangle stays fixed, nothing.
bool HitRectOffsets(int32_t slot, AnchorOffsets& out);

// The anchor search region of a phase (1 to 7) in a window w x h; phase 7 is the square around
// the last template match. Any other phase gives an empty region. The window's halves are the
// window's own; the strips and the square are page lengths, since they must hold an anchor
// picture, which grows with the scale.
Rect SearchRegion(int32_t phase, int32_t w, int32_t h, Point lastMatch, const DisplayScale& scale);

// Where the browser's home icon is looked for: a strip at the window's right edge. The browser
// draws its own bar at the display scale too.
Rect HomeIconSearchRect(int32_t windowWidth, const DisplayScale& scale);

}  // namespace solvane
