#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"
#include "platform/platform.h"

namespace solvane {

// Searches in an inclusive rectangle of a window: the desktop window's rectangle is in screen
// coordinates and captured live, any other window's is in window coordinates and cut from
// SnapshotBitmap. A found centre is returned in that same coordinate space; out is unchanged
// when nothing is found. drawSearch frames the rectangle in green and drawFound the found
// template in red, through the drawing service.

// FindBitmapExact of the template in the captured rectangle.
bool FindBitmapInWindow(platform::WindowHandle window, const Image& templ, Point& out, int32_t left,
                        int32_t top, int32_t right, int32_t bottom, bool drawFound,
                        bool drawSearch);

// FindBitmapTolerant of the template in the captured rectangle.
bool FindBitmapInWindowTolerant(platform::WindowHandle window, const Image& templ, Point& out,
                                int32_t left, int32_t top, int32_t right, int32_t bottom,
                                bool drawFound, bool drawSearch, double percent);

// FindBitmapInWindow with the template loaded by resource id; false when it is missing.
bool FindResourceInWindow(platform::WindowHandle window, int32_t resourceId, Point& out,
                          int32_t left, int32_t top, int32_t right, int32_t bottom, bool drawFound,
                          bool drawSearch);

// FindBitmapInWindowTolerant with the template loaded by resource id.
bool FindResourceInWindowTolerant(platform::WindowHandle window, int32_t resourceId, Point& out,
                                  int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  bool drawFound, bool drawSearch, double percent);

// CountColorPixels over the captured rectangle; 0 when the capture fails.
int32_t CountColorInWindow(platform::WindowHandle window, ColorRef colour, int32_t left,
                           int32_t top, int32_t right, int32_t bottom, int32_t tolerance);

}  // namespace solvane
