#pragma once

#include <cstdint>
#include <filesystem>

#include "base/image.h"

namespace solvane {

// Width and height of a bitmap.
struct BitmapSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const BitmapSize&, const BitmapSize&) = default;
};

// The program's bitmap with this resource id, through the resources service; empty when it is
// absent or there is no resources service.
Image LoadTemplateBitmap(int32_t id);

// Width and height of the bitmap (0 x 0 for an empty one).
BitmapSize GetBitmapSize(const Image& bitmap);

// Writes the bitmap as a 24-bit BMP file at path, created or replaced; true when written.
bool SaveBitmapFile(const Image& bitmap, const std::filesystem::path& path);

}  // namespace solvane
