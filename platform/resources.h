#pragma once

#include <cstdint>

#include "vision/image.h"

namespace solvane::platform {

// The program's own bitmaps, by numeric resource id.
class Resources {
  public:
    virtual ~Resources() = default;

    // The bitmap with this id as a 24-bit image; empty when there is none or it cannot be read.
    virtual Image LoadBitmap(int32_t id) = 0;
};

}  // namespace solvane::platform
