#include "vision/bitmaps.h"

#include "base/bmp_file.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace solvane {

Image LoadTemplateBitmap(int32_t id) {
    platform::Resources* resources = platform::Current().resources;
    return resources != nullptr ? resources->LoadBitmap(id) : Image{};
}

BitmapSize GetBitmapSize(const Image& bitmap) {
    return {bitmap.Width(), bitmap.Height()};
}

bool SaveBitmapFile(const Image& bitmap, const std::filesystem::path& path) {
    return WriteBmpFile(bitmap, path).Ok();
}

}  // namespace solvane
