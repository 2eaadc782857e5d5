#pragma once

// Bitmaps of the program's own resources and of pictures held as Images, as GDI objects.

#include "platform/win32/windows_api.h"

#include "base/image.h"
#include "platform/win32/gdi_handles.h"

namespace solvane::ui {

using BitmapHandle = platform::win32::GdiObject<HBITMAP>;

// The bitmap resource with this id of the running program as a DIB section; empty when it is
// missing.
BitmapHandle LoadBitmapResource(int id);

// A 24-bit DIB section holding the image's pixels; empty for an empty image.
BitmapHandle BitmapFromImage(const Image& image);

// The bitmap's pixels as a 24-bit image; empty for none.
Image ImageOfBitmap(HBITMAP bitmap);

// Width and height of a bitmap; 0 x 0 for none.
SIZE BitmapSize(HBITMAP bitmap);

}  // namespace solvane::ui
