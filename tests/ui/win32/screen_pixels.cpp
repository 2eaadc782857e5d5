#include "screen_pixels.h"

#include <cstdlib>
#include <filesystem>

#include "base/bmp_file.h"
#include "platform/win32/gdi_handles.h"

namespace solvane::testing_win32 {

using platform::win32::GdiObject;
using platform::win32::MemoryDc;
using platform::win32::SelectedObject;
using platform::win32::WindowDc;

namespace {

BITMAPINFO TopDown24(int32_t width, int32_t height) {
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(header.bmiHeader);
    header.bmiHeader.biWidth = width;
    header.bmiHeader.biHeight = -height;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 24;
    header.bmiHeader.biCompression = BI_RGB;
    return header;
}

}  // namespace

Image ImageOfBitmap(HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return {};
    Image image(info.bmWidth, std::abs(info.bmHeight));
    BITMAPINFO header = TopDown24(image.Width(), image.Height());
    const WindowDc screen = WindowDc::OfScreen();
    GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(image.Height()), image.Bytes().data(),
              &header, DIB_RGB_COLORS);
    return image;
}

Image CaptureScreen(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const WindowDc screen = WindowDc::OfScreen();
    MemoryDc memory(screen.Get());
    GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
    {
        const SelectedObject selected(memory.Get(), bitmap.Get());
        BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), rect.left, rect.top, SRCCOPY);
    }
    return ImageOfBitmap(bitmap.Get());
}

bool SaveScreenshotIfAsked(const RECT& rect, const std::string& name) {
    const char* folder = std::getenv("SOLVANE_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0') return true;
    return WriteBmpFile(CaptureScreen(rect), std::filesystem::path(folder) / (name + ".bmp")).Ok();
}

}  // namespace solvane::testing_win32
