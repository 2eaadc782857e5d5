// The element detectors of a table read and the assembly of the TableState from them.

#include <algorithm>
#include <cstddef>

#include "input/mouse.h"
#include "platform/clock.h"
#include "settings/settings.h"
#include "table/detector_catalog.h"
#include "table/element_images.h"
#include "table/game_screen.h"
#include "table/template_cache.h"
#include "table/tolerance_scope.h"
#include "vision/capture.h"
#include "vision/envelope_search.h"
#include "vision/template_search.h"
#include "vision/window_search.h"

namespace solvane {

namespace {

int32_t CountIn(platform::WindowHandle window, ColorRef colour, const Rect& r, int32_t tolerance) {
    return CountColorInWindow(window, colour, r.left, r.top, r.right, r.bottom, tolerance);
}

void SetSlot(TableState& state, int32_t slot, char mark) {
    state[static_cast<std::size_t>(slot)] = mark;
}

}  // namespace

bool PassesYellowBarTests(platform::WindowHandle window, Point p, const DisplayScale& scale) {
    // The counts are of drawn areas, which grow with the square of the scale.
    const int32_t labelPixels = scale.PxArea(kYellowLabelMinPixels);
    const int32_t edgePixels = scale.PxArea(kYellowEdgeMinPixels);
    const Rect label = kYellowLabelArea.At(p, scale);
    const bool dark =
        CountIn(window, kYellowLabelGrey, label, kYellowLabelTolerance) >= labelPixels ||
        CountIn(window, kYellowLabelBlack, label, kYellowLabelTolerance) >= labelPixels;
    if (!dark) return false;
    return CountIn(window, kYellowEdgeOrange, kYellowEdgeBelow.At(p, scale), kPanelTolerance) >=
               edgePixels ||
           CountIn(window, kYellowEdgeOrange, kYellowEdgeAbove.At(p, scale), kPanelTolerance) >=
               edgePixels;
}

bool GameScreen::SearchTemplates(std::span<const int32_t> templates, const Rect& rect,
                                 int32_t tolerance, Point& hit) const {
    // What FindBitmapInWindow does for each template, with the rectangle cropped once.
    const Image& region = regions_.Crop(gameWindow_, rect);
    const ToleranceScope scope(tolerance);
    for (const int32_t id : templates) {
        Point found;
        // A picture resampled from another scale differs from the screen in a few pixels.
        const bool resampled = CachedTemplateResampled(id);
        const auto search = [&](const Image& picture) {
            return resampled ? FindBitmapTolerant(region, picture, found, kResampledMismatchPercent)
                             : FindBitmapExact(region, picture, found);
        };
        bool seen = search(CachedTemplate(id));
        // Only a calibration holds further looks: the built-in pictures search as they always did.
        for (const Image& look : CachedFurtherLooks(id)) {
            if (seen) break;
            seen = search(look);
        }
        if (seen) {
            hit = {found.x + rect.left, found.y + rect.top};
            return true;
        }
    }
    return false;
}

bool GameScreen::SearchElementTemplates(std::span<const int32_t> templates, const Rect& rect,
                                        int32_t tolerance, Point& hit) const {
    if (SearchTemplates(templates, rect, tolerance, hit)) return true;
    // Looks that vary from shot to shot are a browser's text drawn at a fraction of a pixel that
    // moves between scenes: it may come out in a way no shot has shown yet, its edge pixels
    // shaded between their neighbours' colours. A set whose calibration saw any look vary is of
    // such a drawing throughout; the built-in sets have no further looks.
    if (!CachedSetHasFurtherLooks()) return false;
    const Image& region = regions_.Crop(gameWindow_, rect);
    for (const int32_t id : templates) {
        for (const TemplateEnvelope& look : CachedEnvelopes(id, tolerance)) {
            Point found;
            if (FindWithinEnvelope(region, look, found, kVaryingLookOutsidePercent)) {
                hit = {found.x + rect.left, found.y + rect.top};
                return true;
            }
        }
    }
    return false;
}

char GameScreen::DetectDialogButton(int32_t slot) {
    Rect& rect = rects_[static_cast<std::size_t>(slot)];
    const ElementDetector detector = DetectorFor(slot);
    Point hit;
    if (!SearchTemplates(detector.templates, rect, detector.tolerance, hit)) return '.';
    AnchorOffsets around;
    if (HitRectOffsets(slot, around)) rect = around.At(hit, scale_);
    return 'X';
}

char GameScreen::DetectFixedElement(int32_t slot) {
    const ElementDetector detector = DetectorFor(slot);
    Point hit;
    return SearchElementTemplates(detector.templates, rects_[static_cast<std::size_t>(slot)],
                                  detector.tolerance, hit)
               ? 'X'
               : '.';
}

char GameScreen::DetectOkButton() {
    return DetectDialogButton(OkButton);
}
char GameScreen::DetectNoButton() {
    return DetectDialogButton(NoButton);
}
char GameScreen::DetectPlayAgainButton() {
    return DetectDialogButton(PlayAgainButton);
}
char GameScreen::DetectYesButton() {
    return DetectDialogButton(YesButton);
}
char GameScreen::DetectStartGameButton() {
    return DetectDialogButton(StartGameButton);
}

char GameScreen::DetectYellowButton() {
    Rect& rect = rects_[YellowButton];
    rect = kYellowSearchArea.At(anchor_, scale_);
    const ElementDetector detector = DetectorFor(YellowButton);
    Point hit;
    // Only the first template that hits is tested, as for the panel anchor.
    if (!SearchTemplates(detector.templates, rect, detector.tolerance, hit)) return '.';
    if (!PassesYellowBarTests(gameWindow_, hit, scale_)) return '.';
    AnchorOffsets around;
    if (HitRectOffsets(YellowButton, around)) rect = around.At(hit, scale_);
    return 'X';
}

char GameScreen::DetectBetButton() {
    return DetectFixedElement(BetButton);
}
char GameScreen::DetectCallButton() {
    return DetectFixedElement(CallButton);
}
char GameScreen::DetectCheckButton() {
    return DetectFixedElement(CheckButton);
}
char GameScreen::DetectFoldButton() {
    return DetectFixedElement(FoldButton);
}
char GameScreen::DetectRowLayout() {
    return DetectFixedElement(RowLayoutMarker);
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

bool GameScreen::PlayAgainOnSnapshot() {
    return IsGameAreaFound() && DetectPlayAgainButton() == 'X';
}

TableState GameScreen::ReadElements() {
    // Writing positions needs all 26; a read before start-up built the blank must not overflow.
    if (BlankTableState.size() != static_cast<std::size_t>(kTableStateLength)) {
        BuildBlankTableState();
    }
    const SnapshotRegions::Scope keepCrops(regions_);
    const SnapshotPartsScope onlyParts = PartsScope();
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
        if (state[RowLayoutMarker] == 'X') UseSingleRowLayout();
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
    pressConfirmation_.Observe({state, TableCards}, platform::TickNow());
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
