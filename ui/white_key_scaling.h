#pragma once

// Smooth scaling of a picture whose pure white pixels are transparent: white becomes alpha 0
// before the scaling, so edges blend into what lies behind, never into white.

#include <cstdint>
#include <vector>

#include "base/image.h"

namespace solvane::ui {

// The picture scaled bilinearly to width x height as premultiplied 32-bit pixels (blue, green,
// red, alpha from the low byte up), rows top first; pure white pixels have alpha 0. Empty when
// the picture is empty or a size is below 1.
std::vector<uint32_t> ScaleWhiteKeyed(const Image& picture, int32_t width, int32_t height);

}  // namespace solvane::ui
