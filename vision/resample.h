#pragma once

#include <cstdint>

#include "base/image.h"

namespace solvane {

// The picture at another size, each pixel taken from the one whose area holds its centre. An
// empty picture for an empty source or a size below 1.
Image ResampledNearest(const Image& source, int32_t width, int32_t height);

}  // namespace solvane
