#pragma once

#include "platform/win32/windows_api.h"

#include <cstdint>

namespace solvane::platform::win32 {

// The header of an uncompressed device-independent bitmap whose rows run top first, as an Image
// keeps them (a negative height says so); bitCount 24 is the Image's own form, 32 has alpha.
inline BITMAPINFO TopDownBitmapInfo(int32_t width, int32_t height, WORD bitCount) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace solvane::platform::win32
