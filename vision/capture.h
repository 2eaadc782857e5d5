#pragma once

#include <cstdint>
#include <span>

#include "base/geometry.h"
#include "base/image.h"
#include "platform/platform.h"

namespace solvane {

// Rectangles here are inclusive on all four sides: (left, top, right, bottom) covers
// (right - left + 1) x (bottom - top + 1) pixels. Pixels outside the source are black.

// Copies the rectangle of the window (screen coordinates for the desktop window) into out
// through the capture service, then frames it in green when draw is set. False, with out empty,
// when there is no capture service, the size is not a valid image size or the copy fails.
bool CaptureScreenRect(platform::WindowHandle window, int32_t left, int32_t top, int32_t right,
                       int32_t bottom, Image& out, bool draw);

// Copies the parts of the window's frame rectangle (screen coordinates for the desktop window)
// into out, a picture of the frame, in one look at the screen (ScreenCapture::CaptureWindowRects).
// out's other pixels are kept when it already has the frame's size. False, with out empty, when
// there is no capture service, the frame is not a valid image size or the copy fails.
bool CaptureScreenRects(platform::WindowHandle window, const Rect& frame,
                        std::span<const Rect> parts, Image& out);

// Copies the rectangle of source into out, black where it lies off the source; an out of the
// crop's size keeps its storage. False, with out empty, only when the rectangle is not a valid
// image size (empty, inverted or absurdly large).
bool CropBitmap(const Image& source, int32_t left, int32_t top, int32_t right, int32_t bottom,
                Image& out);

// The desktop window is captured live (CaptureScreenRect); any other window is cut from
// SnapshotBitmap in window coordinates, and then draw is not used. A failed capture leaves out
// empty, so a following search finds nothing.
void CaptureRect(platform::WindowHandle window, int32_t left, int32_t top, int32_t right,
                 int32_t bottom, Image& out, bool draw);

// Draws the outline (left, top) - (right, top) - (right, bottom) - (left, bottom) - (left, top)
// on the window in the pen's colour, through the drawing service when there is one.
void DrawFrameRect(platform::WindowHandle window, int32_t left, int32_t top, int32_t right,
                   int32_t bottom, ColorRef pen);

}  // namespace solvane
