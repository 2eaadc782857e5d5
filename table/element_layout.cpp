#include "table/element_layout.h"

#include <cstddef>

namespace solvane {

namespace {

struct SlotPlace {
    int32_t slot;
    AnchorOffsets offsets;
};

// Slot 12 has a rectangle but no detector; 13 to 17 are search areas that the dialog
// detectors shrink onto the button they find; 18 is replaced by its detector's own area.
constexpr SlotPlace kTwoRowPlaces[] = {
    {12, {-130, 324, -84, 365}},           {OkButton, {-279, -54, -193, 23}},
    {NoButton, {-402, -174, -35, 92}},     {PlayAgainButton, {-402, -174, -35, 92}},
    {YesButton, {-402, -174, -35, 92}},    {StartGameButton, {-402, -174, -35, 92}},
    {YellowButton, {-130, 324, -84, 365}}, {BetButton, {-63, 38, 29, 57}},
    {CallButton, {-166, 39, -78, 72}},     {CheckButton, {-166, 39, -78, 72}},
    {FoldButton, {-166, 87, -78, 120}},    {RowLayoutMarker, {-179, 80, -148, 106}},
};

constexpr SlotPlace kSingleRowPlaces[] = {
    {BetButton, {-24, 41, 26, 80}},
    {CallButton, {-99, 40, -50, 80}},
    {CheckButton, {-99, 40, -50, 80}},
    {FoldButton, {-165, 41, -115, 80}},
};

constexpr SlotPlace kHitRects[] = {
    {OkButton, {-15, -8, 15, 8}},          {NoButton, {-15, -12, 15, 12}},
    {PlayAgainButton, {-35, -15, 35, 12}}, {YesButton, {-15, -12, 15, 12}},
    {StartGameButton, {-35, -12, 35, 12}}, {YellowButton, {30, -12, 152, 15}},
};

constexpr AnchorOffsets kHoleRankBoxes[] = {{-322, 34, -304, 54}, {-248, 34, -230, 54}};
constexpr AnchorOffsets kHoleSuitBoxes[] = {{-323, 54, -304, 73}, {-249, 54, -230, 73}};
constexpr AnchorOffsets kFirstBoardRankBox{-376, -132, -358, -112};
constexpr AnchorOffsets kFirstBoardSuitBox{-371, -110, -338, -77};
constexpr int32_t kBoardCardSpacing = 50;

constexpr AnchorOffsets ShiftedRight(AnchorOffsets box, int32_t dx) {
    return {box.left + dx, box.top, box.right + dx, box.bottom};
}

constexpr bool IsCardPlace(int32_t place) {
    return place >= 0 && place < kCardPlaceCount;
}

}  // namespace

ElementRects TwoRowElementRects(Point anchor, const DisplayScale& scale) {
    ElementRects rects;
    rects.fill(kEmptyElementRect);
    for (const SlotPlace& place : kTwoRowPlaces) {
        rects[static_cast<std::size_t>(place.slot)] = place.offsets.At(anchor, scale);
    }
    return rects;
}

void PlaceActionButtonsInOneRow(ElementRects& rects, Point anchor, const DisplayScale& scale) {
    for (const SlotPlace& place : kSingleRowPlaces) {
        rects[static_cast<std::size_t>(place.slot)] = place.offsets.At(anchor, scale);
    }
}

AnchorOffsets RankGlyphBox(int32_t place) {
    if (!IsCardPlace(place)) return {};
    if (IsHoleCardPlace(place)) return kHoleRankBoxes[place];
    return ShiftedRight(kFirstBoardRankBox, kBoardCardSpacing * (place - 2));
}

AnchorOffsets SuitGlyphBox(int32_t place) {
    if (!IsCardPlace(place)) return {};
    if (IsHoleCardPlace(place)) return kHoleSuitBoxes[place];
    return ShiftedRight(kFirstBoardSuitBox, kBoardCardSpacing * (place - 2));
}

bool HitRectOffsets(int32_t slot, AnchorOffsets& out) {
    for (const SlotPlace& place : kHitRects) {
        if (place.slot == slot) {
            out = place.offsets;
            return true;
        }
    }
    return false;
}

Rect SearchRegion(int32_t phase, int32_t w, int32_t h, Point lastMatch, const DisplayScale& scale) {
    const int32_t strip = scale.Px(30);
    const int32_t square = scale.Px(25);
    switch (phase) {
        case 1:
            return {0, 0, w / 2, h / 2};
        case 2:
            return {w / 2, 0, w, h / 2};
        case 3:
            return {0, h / 2, w / 2, h};
        case 4:
            return {w / 2, h / 2, w, h};
        case 5:
            return {w / 2 - strip, 0, w / 2 + strip, h};
        case 6:
            return {0, h / 2 - strip, w, h / 2 + strip};
        case 7:
            return {lastMatch.x - square, lastMatch.y - square, lastMatch.x + square,
                    lastMatch.y + square};
        default:
            return kEmptyElementRect;
    }
}

Rect HomeIconSearchRect(int32_t windowWidth, const DisplayScale& scale) {
    return {windowWidth - scale.Px(55), scale.Px(70), windowWidth, scale.Px(375)};
}

}  // namespace solvane
