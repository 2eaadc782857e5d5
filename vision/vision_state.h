#pragma once

#include <cstdint>

#include "base/image.h"

namespace solvane {

// Process-wide state of the pixel layer, used from the table reader's thread only.

// Per-channel colour tolerance of FindBitmapExact, FindBitmapTolerant and FindColorPixel.
// Callers set it just before a search and put it back to 0 afterwards.
extern int32_t MatchTolerance;

// The last capture of the game window's outer rectangle; pixel (0, 0) is the window's top-left
// corner. GameScreen refreshes it; CaptureRect crops from it for the game window.
extern Image SnapshotBitmap;

// The two outline colours of the diagnostic overlay: searched rectangle and found template.
inline constexpr ColorRef FramePenGreen = 0x0000FF00;
inline constexpr ColorRef FramePenRed = 0x000000FF;

}  // namespace solvane
