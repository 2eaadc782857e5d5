#pragma once

// Pixels of bitmaps and of the screen for the window layer's tests.

#include "platform/win32/windows_api.h"

#include <string>

#include "base/image.h"

namespace solvane::testing_win32 {

// A 24-bit copy of a bitmap (a monochrome one reads as black and white); empty for none.
Image ImageOfBitmap(HBITMAP bitmap);

// The screen's pixels inside a rectangle of screen coordinates (right and bottom outside).
Image CaptureScreen(const RECT& rect);

// With SOLVANE_SCREENSHOT_DIR set, keeps the screen's pixels inside the rectangle there as
// NAME.bmp for the documentation; false only when asked and the file could not be written.
bool SaveScreenshotIfAsked(const RECT& rect, const std::string& name);

}  // namespace solvane::testing_win32
