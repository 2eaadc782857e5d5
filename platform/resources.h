#pragma once

#include <cstdint>
#include <string>

#include "base/image.h"

namespace solvane::platform {

// The program's own bitmaps, by numeric resource id.
class Resources {
  public:
    virtual ~Resources() = default;

    // The bitmap with this id as a 24-bit image; empty when there is none or it cannot be read.
    virtual Image LoadBitmap(int32_t id) = 0;
    // A further look of the template with this id (look 1, 2, ...): the same element as a
    // browser drew it at another fraction of a pixel, saved by a user's calibration beside the
    // picture of the id. Empty when there is no such look; the program's own resources have none.
    virtual Image LoadFurtherLook(int32_t id, int32_t look) {
        (void)id;
        (void)look;
        return Image{};
    }

    // Why the last LoadBitmap answered an empty image (which file or resource, and what was
    // wrong with it); empty after a load that worked, or when the source cannot tell.
    virtual std::string LastError() const { return {}; }
    // Whether the bitmap with this id is made from one drawn for another display scale, so that
    // a search must allow for the pixels resampling changed.
    virtual bool Resampled(int32_t /*id*/) const { return false; }
};

}  // namespace solvane::platform
