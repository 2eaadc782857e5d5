#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace solvane::artgen {

// Where the main window puts things on its background picture, in pixels of the picture
// (inclusive rectangles). The window is exactly as large as the picture at 96 dots per inch.
inline constexpr int32_t kSkinWidth = 227;
inline constexpr int32_t kSkinHeight = 328;

// The hint display copies the picture under it as its own background.
inline constexpr Rect kDisplayArea{8, 11, 219, 187};
// Label 2 ("Games: n") and label 3 side by side, label 4 below them, white on the band.
inline constexpr Rect kLabelBand{6, 190, 220, 218};
// A collapsed window shows the picture from this row down: the buttons and the status line.
inline constexpr int32_t kButtonPanelTop = 232;
// Labels 0 (status) and 1 (clock) on the bottom line.
inline constexpr Rect kStatusLine{4, 303, 222, 325};
inline constexpr int32_t kStatusDivider = 160;

inline constexpr int32_t kButtonWidth = 100;
inline constexpr int32_t kButtonHeight = 30;
inline constexpr Point kShowHintPlace{11, 236};
inline constexpr Point kPlayHintPlace{11, 268};
inline constexpr Point kAutoPlayPlace{116, 236};
inline constexpr Point kCollapsePlace{116, 268};

}  // namespace solvane::artgen
