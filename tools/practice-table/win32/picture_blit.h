#pragma once

#include <windows.h>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane::practice {

// Copies the part of the picture whose top-left corner is at source, width x height pixels, to
// the DC's origin, straight from the picture's rows. Parts outside the picture are left alone.
// Returns false when GDI drew nothing.
bool BlitPicture(HDC dc, const Image& picture, Point source, int32_t width, int32_t height);

}  // namespace solvane::practice
