#include "ui/bitmap_resources.h"

#include <cstdlib>
#include <cstring>

#include "platform/win32/bitmap_info.h"

namespace solvane::ui {

BitmapHandle LoadBitmapResource(int id) {
    return BitmapHandle(static_cast<HBITMAP>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

BitmapHandle BitmapFromImage(const Image& image) {
    if (image.Empty()) return {};
    // Both pad rows to 4 bytes, so the Image's bytes are the DIB's.
    const BITMAPINFO info = platform::win32::TopDownBitmapInfo(image.Width(), image.Height(), 24);
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (bitmap && bits != nullptr) {
        std::memcpy(bits, image.Bytes().data(), image.Bytes().size());
        GdiFlush();
    }
    return bitmap;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return {0, 0};
    return {info.bmWidth, std::abs(info.bmHeight)};
}

Image ImageOfBitmap(HBITMAP bitmap) {
    const SIZE size = BitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) return {};
    Image image(size.cx, size.cy);
    BITMAPINFO info = platform::win32::TopDownBitmapInfo(image.Width(), image.Height(), 24);
    const platform::win32::WindowDc screen = platform::win32::WindowDc::OfScreen();
    if (GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(image.Height()), image.Bytes().data(),
                  &info, DIB_RGB_COLORS) == 0) {
        return {};
    }
    return image;
}

}  // namespace solvane::ui
