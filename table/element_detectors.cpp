// The element detectors of a table read and the assembly of the TableState from them.

#include <algorithm>
#include <cstddef>

#include "input/mouse.h"
#include "settings/settings.h"
#include "table/element_images.h"
#include "table/game_screen.h"
#include "table/template_cache.h"
#include "table/tolerance_scope.h"
#include "vision/capture.h"
#include "vision/window_search.h"

namespace solvane {

namespace {

constexpr int32_t kButtonTolerance = 25;
constexpr int32_t kYellowTolerance = 35;

constexpr int32_t kOkTemplates[] = {166};
constexpr int32_t kNoTemplates[] = {179};
constexpr int32_t kPlayAgainTemplates[] = {181};
constexpr int32_t kYesTemplates[] = {180};
constexpr int32_t kStartGameTemplates[] = {182};
constexpr int32_t kYellowBarTemplates[] = {998, 997, 996};
// Teal Bet first (plain, light), then brown Bet (light, plain).
constexpr int32_t kBetTemplates[] = {173, 174, 176, 175};
constexpr int32_t kCallTemplates[] = {171, 172};
constexpr int32_t kCheckTemplates[] = {169, 170};
constexpr int32_t kFoldTemplates[] = {167, 168};
constexpr int32_t kRowMarkerTemplates[] = {177, 178};

// The yellow bar's label is dark grey, or black in some of the game's skins.
constexpr ColorRef kLabelGrey = MakeColorRef(33, 33, 33);
constexpr ColorRef kLabelBlack = MakeColorRef(0, 0, 0);
constexpr int32_t kLabelTolerance = 5;
constexpr int32_t kLabelMinPixels = 50;
constexpr AnchorOffsets kLabelArea{35, -8, 140, 10};
constexpr ColorRef kOrangeEdge = MakeColorRef(255, 150, 0);
constexpr int32_t kOrangeMinPixels = 10;
constexpr AnchorOffsets kOrangeBelow{20, 12, 30, 28};
constexpr AnchorOffsets kOrangeAbove{20, -23, 30, -7};

int32_t CountIn(platform::WindowHandle window, ColorRef colour, const Rect& r, int32_t tolerance) {
    return CountColorInWindow(window, colour, r.left, r.top, r.right, r.bottom, tolerance);
}

void SetSlot(TableState& state, int32_t slot, char mark) {
    state[static_cast<std::size_t>(slot)] = mark;
}

}  // namespace

bool PassesYellowBarTests(platform::WindowHandle window, Point p) {
    const Rect label = kLabelArea.At(p);
    const bool dark = CountIn(window, kLabelGrey, label, kLabelTolerance) >= kLabelMinPixels ||
                      CountIn(window, kLabelBlack, label, kLabelTolerance) >= kLabelMinPixels;
    if (!dark) return false;
    return CountIn(window, kOrangeEdge, kOrangeBelow.At(p), kYellowTolerance) >= kOrangeMinPixels ||
           CountIn(window, kOrangeEdge, kOrangeAbove.At(p), kYellowTolerance) >= kOrangeMinPixels;
}

bool GameScreen::SearchTemplates(std::span<const int32_t> templates, const Rect& rect,
                                 int32_t tolerance, Point& hit) const {
    const ToleranceScope scope(tolerance);
    for (const int32_t id : templates) {
        if (FindBitmapInWindow(gameWindow_, CachedTemplate(id), hit, rect.left, rect.top,
                               rect.right, rect.bottom, false, false)) {
            return true;
        }
    }
    return false;
}

char GameScreen::DetectDialogButton(int32_t slot, std::span<const int32_t> templates) {
    Rect& rect = rects_[static_cast<std::size_t>(slot)];
    Point hit;
    if (!SearchTemplates(templates, rect, kButtonTolerance, hit)) return '.';
    AnchorOffsets around;
    if (HitRectOffsets(slot, around)) rect = around.At(hit);
    return 'X';
}

char GameScreen::DetectFixedElement(int32_t slot, std::span<const int32_t> templates) {
    Point hit;
    return SearchTemplates(templates, rects_[static_cast<std::size_t>(slot)], kButtonTolerance, hit)
               ? 'X'
               : '.';
}

char GameScreen::DetectOkButton() {
    return DetectDialogButton(OkButton, kOkTemplates);
}
char GameScreen::DetectNoButton() {
    return DetectDialogButton(NoButton, kNoTemplates);
}
char GameScreen::DetectPlayAgainButton() {
    return DetectDialogButton(PlayAgainButton, kPlayAgainTemplates);
}
char GameScreen::DetectYesButton() {
    return DetectDialogButton(YesButton, kYesTemplates);
}
char GameScreen::DetectStartGameButton() {
    return DetectDialogButton(StartGameButton, kStartGameTemplates);
}

char GameScreen::DetectYellowButton() {
    Rect& rect = rects_[YellowButton];
    rect = kYellowSearchArea.At(anchor_);
    Point hit;
    // Only the first template that hits is tested, as for the panel anchor.
    if (!SearchTemplates(kYellowBarTemplates, rect, kYellowTolerance, hit)) return '.';
    if (!PassesYellowBarTests(gameWindow_, hit)) return '.';
    AnchorOffsets around;
    if (HitRectOffsets(YellowButton, around)) rect = around.At(hit);
    return 'X';
}

char GameScreen::DetectBetButton() {
    return DetectFixedElement(BetButton, kBetTemplates);
}
char GameScreen::DetectCallButton() {
    return DetectFixedElement(CallButton, kCallTemplates);
}
char GameScreen::DetectCheckButton() {
    return DetectFixedElement(CheckButton, kCheckTemplates);
}
char GameScreen::DetectFoldButton() {
    return DetectFixedElement(FoldButton, kFoldTemplates);
}
char GameScreen::DetectRowLayout() {
    return DetectFixedElement(RowLayoutMarker, kRowMarkerTemplates);
}

TableState GameScreen::ReadTable() {
    if (!FindGameArea()) return BlankTableState;
    if (IsUserButtonDown(false)) {
        // Readers index all 26 positions, also when no read has completed yet.
        if (LastTableState.size() != BlankTableState.size()) LastTableState = BlankTableState;
        return LastTableState;
    }
    return ReadElements();
}

TableState GameScreen::ReadElements() {
    // Writing positions needs all 26; a read before start-up built the blank must not overflow.
    if (BlankTableState.size() != static_cast<std::size_t>(kTableStateLength)) {
        BuildBlankTableState();
    }
    TableState& state = LastTableState;
    state = BlankTableState;
    if (Settings.MissingPlayer) SetSlot(state, StartGameButton, DetectStartGameButton());
    if (Settings.AlwaysPlayAgain) SetSlot(state, PlayAgainButton, DetectPlayAgainButton());
    if (Settings.JoiningPlayer) {
        SetSlot(state, YesButton, DetectYesButton());
    } else {
        SetSlot(state, NoButton, DetectNoButton());
    }
    ElementImages[YellowButton] = Image{};
    SetSlot(state, YellowButton, DetectYellowButton());
    if (GameSearch.anchorKind == AnchorKind::TableAnchor) {
        ElementImages[BetButton] = Image{};
        ElementImages[CallButton] = Image{};
        SetSlot(state, RowLayoutMarker, DetectRowLayout());
        if (state[RowLayoutMarker] == 'X') PlaceActionButtonsInOneRow(rects_, anchor_);
        SetSlot(state, OkButton, DetectOkButton());
        SetSlot(state, CallButton, DetectCallButton());
        SetSlot(state, CheckButton, DetectCheckButton());
        SetSlot(state, FoldButton, DetectFoldButton());
        SetSlot(state, BetButton, DetectBetButton());
        ReadCards();
    } else {
        TableCards.clear();
    }
    CaptureElementImages(state);
    return state;
}

void GameScreen::CaptureElementImages(const TableState& state) {
    const std::size_t count = std::min(state.size(), ElementImages.size());
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (state[slot] != 'X' || !ElementImages[slot].Empty()) continue;
        const Rect& r = rects_[slot];
        CaptureRect(gameWindow_, r.left, r.top, r.right, r.bottom, ElementImages[slot], false);
    }
}

}  // namespace solvane
