#include "tools/practice-table/win32/picture_blit.h"

#include <algorithm>

#include "platform/win32/bitmap_info.h"

namespace solvane::practice {

bool BlitPicture(HDC dc, const Image& picture, Point source, int32_t width, int32_t height) {
    if (picture.Empty() || source.x < 0 || source.y < 0 || source.x >= picture.Width() ||
        source.y >= picture.Height()) {
        return false;
    }
    const int32_t columns = std::min(width, picture.Width() - source.x);
    const int32_t rows = std::min(height, picture.Height() - source.y);
    if (columns <= 0 || rows <= 0) return false;
    // The DIB starts at the first row wanted and is exactly as tall as the rows drawn: a source
    // y of 0 over the whole DIB reads the same for top-down bitmaps on every GDI.
    const BITMAPINFO info = platform::win32::TopDownBitmapInfo(picture.Width(), rows, 24);
    const int lines = SetDIBitsToDevice(
        dc, 0, 0, static_cast<DWORD>(columns), static_cast<DWORD>(rows), source.x, 0, 0,
        static_cast<UINT>(rows), picture.Row(source.y), &info, DIB_RGB_COLORS);
    return lines > 0;
}

}  // namespace solvane::practice
