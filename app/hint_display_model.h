#pragma once

// What the hint panel shows: the picture of a dialog button on the game's screen, or of the
// advised action button, and a blinking red marker on the advice. The window's paint handler
// asks Paint() what to draw over the background and draws it; this class draws nothing.

#include <array>
#include <cstdint>

#include "base/geometry.h"
#include "engine/engine.h"
#include "engine/table_state.h"

namespace solvane {

// MarkerStyle values: the red gem (bitmap 158, 23 x 23) and the red square frame (165, 20 x 20).
inline constexpr int32_t kMarkerGem = 128;
inline constexpr int32_t kMarkerFrame = 129;

// One paint of the panel, in panel pixels, after the background has been copied from the main
// background bitmap at BackgroundOrigin.
struct HintPaint {
    // False before the first SetTableState: the panel shows only the background.
    bool hasState = false;
    // The ElementImages slot to draw with its top-left corner at elementAt; -1 for none.
    int32_t elementSlot = -1;
    Point elementAt;
    // The marker bitmap (kMarkerGem or kMarkerFrame) to draw with its top-left corner at
    // markerAt; 0 for none.
    int32_t markerStyle = 0;
    Point markerAt;

    friend bool operator==(const HintPaint&, const HintPaint&) = default;
};

class HintDisplayModel {
  public:
    // Where the panel sits on the main window's background picture.
    static constexpr Point kBackgroundOrigin{8, 11};
    static constexpr Point kNoMarker{-1, -1};

    HintDisplayModel();

    // Keeps a copy of the state to show. The window repaints the whole panel afterwards.
    void SetTableState(const TableState& state);
    // Sets the hint marker from the advice's first code. The window repaints the whole panel.
    void SetAdvice(const Advice& advice);
    // One paint: decides what to draw and moves the blink on. Call exactly once per WM_PAINT.
    HintPaint Paint(bool alwaysHint);
    // What the next paint would draw, leaving the blink where it is. When it is what the panel
    // shows already, the window may leave the panel alone: a paint would change nothing that
    // shows but the hidden blink.
    HintPaint NextPaint(bool alwaysHint) const;

    const TableState& ShownState() const { return shownState_; }
    Point HintMarker() const { return hintMarker_; }
    int32_t MarkerStyle() const { return markerStyle_; }
    Point SavedMarker() const { return savedMarker_; }
    bool BlinkPhase() const { return blinkPhase_; }
    int32_t PaintCount() const { return paintCount_; }
    // The panel point of a table element: where its picture and its marker go; (0, 0) for a
    // slot the panel does not use.
    static Point PointOf(int32_t slot);

  private:
    // True when the shown state holds 'X' at pos; positions past its end are not shown.
    bool Shows(int32_t pos) const;

    TableState shownState_;
    int32_t markerStyle_ = kMarkerGem;
    Point hintMarker_ = kNoMarker;
    // The marker of the previous SetAdvice, so repeating the same advice keeps the blink going.
    Point savedMarker_{0, 0};
    // Flips at every paint; while set (and AlwaysHint is on) the marker is hidden.
    bool blinkPhase_ = false;
    // Paints since the last SetAdvice.
    int32_t paintCount_ = 0;
};

}  // namespace solvane
