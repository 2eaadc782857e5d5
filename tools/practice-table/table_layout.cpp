#include "tools/practice-table/table_layout.h"

#include <cstddef>

namespace solvane::practice {

namespace {

struct SlotOffsets {
    int32_t slot;
    AnchorOffsets offsets;
};

constexpr SlotOffsets kTwoRowLayout[] = {
    {12, {-130, 324, -84, 365}},           {OkButton, {-279, -54, -193, 23}},
    {NoButton, {-402, -174, -35, 92}},     {PlayAgainButton, {-402, -174, -35, 92}},
    {YesButton, {-402, -174, -35, 92}},    {StartGameButton, {-402, -174, -35, 92}},
    {YellowButton, {-130, 324, -84, 365}}, {BetButton, {-63, 38, 29, 57}},
    {CallButton, {-166, 39, -78, 72}},     {CheckButton, {-166, 39, -78, 72}},
    {FoldButton, {-166, 87, -78, 120}},    {RowLayoutMarker, {-179, 80, -148, 106}},
};

constexpr SlotOffsets kSingleRowLayout[] = {
    {BetButton, {-24, 41, 26, 80}},
    {CallButton, {-99, 40, -50, 80}},
    {CheckButton, {-99, 40, -50, 80}},
    {FoldButton, {-165, 41, -115, 80}},
};

constexpr AnchorOffsets kHoleRankBoxes[] = {{-322, 34, -304, 54}, {-248, 34, -230, 54}};
constexpr AnchorOffsets kHoleSuitBoxes[] = {{-323, 54, -304, 73}, {-249, 54, -230, 73}};
constexpr int32_t kBoardSpacing = 50;
constexpr AnchorOffsets kBoardRankBox{-376, -132, -358, -112};
constexpr AnchorOffsets kBoardSuitBox{-371, -110, -338, -77};

constexpr int32_t kOkTemplates[] = {166};
constexpr int32_t kNoTemplates[] = {179};
constexpr int32_t kPlayAgainTemplates[] = {181};
constexpr int32_t kYesTemplates[] = {180};
constexpr int32_t kStartGameTemplates[] = {182};
constexpr int32_t kYellowTemplates[] = {998, 997, 996};
constexpr int32_t kBetTemplates[] = {173, 174, 176, 175};
constexpr int32_t kCallTemplates[] = {171, 172};
constexpr int32_t kCheckTemplates[] = {169, 170};
constexpr int32_t kFoldTemplates[] = {167, 168};
constexpr int32_t kRowMarkerTemplates[] = {177, 178};

constexpr Detector kDetectors[] = {
    {StartGameButton, kStartGameTemplates, 25},
    {PlayAgainButton, kPlayAgainTemplates, 25},
    {YesButton, kYesTemplates, 25},
    {NoButton, kNoTemplates, 25},
    {YellowButton, kYellowTemplates, kPanelTolerance},
    {RowLayoutMarker, kRowMarkerTemplates, 25},
    {OkButton, kOkTemplates, 25},
    {CallButton, kCallTemplates, 25},
    {CheckButton, kCheckTemplates, 25},
    {FoldButton, kFoldTemplates, 25},
    {BetButton, kBetTemplates, 25},
};

AnchorOffsets Shifted(AnchorOffsets box, int32_t dx) {
    return {box.left + dx, box.top, box.right + dx, box.bottom};
}

}  // namespace

ElementRects ApplyLayout(Point anchor) {
    ElementRects rects;
    rects.fill(kEmptyElementRect);
    for (const SlotOffsets& entry : kTwoRowLayout) {
        rects[static_cast<size_t>(entry.slot)] = entry.offsets.At(anchor);
    }
    return rects;
}

void ApplySingleRowLayout(ElementRects& rects, Point anchor) {
    for (const SlotOffsets& entry : kSingleRowLayout) {
        rects[static_cast<size_t>(entry.slot)] = entry.offsets.At(anchor);
    }
}

AnchorOffsets RankGlyphBox(int32_t place) {
    if (IsHoleCardPlace(place)) return kHoleRankBoxes[place];
    return Shifted(kBoardRankBox, kBoardSpacing * (place - 2));
}

AnchorOffsets SuitGlyphBox(int32_t place) {
    if (IsHoleCardPlace(place)) return kHoleSuitBoxes[place];
    return Shifted(kBoardSuitBox, kBoardSpacing * (place - 2));
}

AnchorOffsets HitRectOffsets(int32_t slot) {
    switch (slot) {
        case OkButton:
            return {-15, -8, 15, 8};
        case NoButton:
        case YesButton:
            return {-15, -12, 15, 12};
        case PlayAgainButton:
            return {-35, -15, 35, 12};
        case StartGameButton:
            return {-35, -12, 35, 12};
        case YellowButton:
            return {30, -12, 152, 15};
        default:
            return {0, 0, 0, 0};
    }
}

Rect SearchRegion(int32_t phase, int32_t w, int32_t h, Point lastMatch) {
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
            return {w / 2 - 30, 0, w / 2 + 30, h};
        case 6:
            return {0, h / 2 - 30, w, h / 2 + 30};
        default:
            return {lastMatch.x - 25, lastMatch.y - 25, lastMatch.x + 25, lastMatch.y + 25};
    }
}

Rect HomeIconSearchRect(int32_t windowWidth) {
    return {windowWidth - 55, 70, windowWidth, 375};
}

std::span<const Detector> DetectorsInReadOrder() {
    return kDetectors;
}

const Detector& DetectorFor(int32_t slot) {
    for (const Detector& detector : kDetectors) {
        if (detector.slot == slot) return detector;
    }
    return kDetectors[0];
}

std::span<const int32_t> YellowBarTemplates() {
    return kYellowTemplates;
}

}  // namespace solvane::practice
