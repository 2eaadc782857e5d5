#include "app/hint_display_model.h"

#include "engine/engine_state.h"

namespace solvane {

namespace {

// Dialog and end-of-game pictures take precedence over the action buttons.
constexpr int32_t kFirstDialogSlot = 12;
constexpr int32_t kLastDialogSlot = YellowButton;
constexpr int32_t kFirstActionSlot = YellowButton;
constexpr int32_t kLastActionSlot = FoldButton;
// The marker bitmap is drawn centred on its point (the gem is 23 x 23).
constexpr int32_t kMarkerHalf = 12;
// With AlwaysHint the marker stands for this many paints after a SetAdvice, then goes.
constexpr int32_t kMarkerPaints = 5;
// The engine's point lies at the top-left of what it names; the marker goes a little inside.
constexpr Point kClickPointMarkerOffset{1, 6};

}  // namespace

HintDisplayModel::HintDisplayModel() = default;

Point HintDisplayModel::PointOf(int32_t slot) {
    switch (slot) {
        case 12:
        case YellowButton:
            return {60, 60};
        case OkButton:
        case NoButton:
        case PlayAgainButton:
        case YesButton:
        case StartGameButton:
            return {60, 80};
        // The action buttons' points differ by a pixel so that the marker tells them apart.
        case BetButton:
            return {64, 60};
        case CallButton:
            return {61, 60};
        case CheckButton:
            return {62, 60};
        case FoldButton:
            return {63, 60};
        default:
            return {0, 0};
    }
}

void HintDisplayModel::SetTableState(const TableState& state) {
    shownState_ = state;
}

void HintDisplayModel::SetAdvice(const Advice& advice) {
    paintCount_ = 0;
    hintMarker_ = kNoMarker;
    if (!advice.empty()) {
        const int32_t code = advice.front();
        markerStyle_ = kMarkerGem;
        if (code == kEngineClickPointCode) {
            const ClickPoint point = EngineClickPoint.Load();
            if (point != ClickPoint{-1, -1}) {
                hintMarker_ = {point.x + kClickPointMarkerOffset.x,
                               point.y + kClickPointMarkerOffset.y};
            }
        } else {
            hintMarker_ = PointOf(code);
        }
    }
    // The same advice again keeps blinking where it was; a new one shows at the next paint.
    if (hintMarker_ != savedMarker_) blinkPhase_ = false;
    savedMarker_ = hintMarker_;
}

HintPaint HintDisplayModel::Paint(bool alwaysHint) {
    HintPaint paint;
    if (shownState_.empty()) return paint;
    paint.hasState = true;

    for (int32_t slot = kFirstDialogSlot; slot <= kLastDialogSlot; ++slot) {
        if (Shows(slot)) {
            paint.elementSlot = slot;
            break;
        }
    }
    if (paint.elementSlot < 0) {
        for (int32_t slot = kFirstActionSlot; slot <= kLastActionSlot; ++slot) {
            if (Shows(slot) && PointOf(slot) == hintMarker_) {
                paint.elementSlot = slot;
                break;
            }
        }
    }
    if (paint.elementSlot >= 0) paint.elementAt = PointOf(paint.elementSlot);

    if (hintMarker_.x > -1 && hintMarker_.y > -1) {
        if (!(blinkPhase_ && alwaysHint)) {
            paint.markerStyle = markerStyle_;
            paint.markerAt = {hintMarker_.x - kMarkerHalf, hintMarker_.y - kMarkerHalf};
        }
        if (paintCount_ > kMarkerPaints || !alwaysHint) hintMarker_ = kNoMarker;
    }
    ++paintCount_;
    blinkPhase_ = !blinkPhase_;
    return paint;
}

HintPaint HintDisplayModel::NextPaint(bool alwaysHint) const {
    HintDisplayModel probe = *this;
    return probe.Paint(alwaysHint);
}

bool HintDisplayModel::Shows(int32_t pos) const {
    return static_cast<size_t>(pos) < shownState_.size() &&
           shownState_[static_cast<size_t>(pos)] == 'X';
}

}  // namespace solvane
