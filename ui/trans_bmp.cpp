#include "ui/trans_bmp.h"

#include <cstring>
#include <vector>

#include "platform/win32/bitmap_info.h"
#include "platform/win32/gdi_handles.h"
#include "ui/buffer_dc.h"
#include "ui/white_key_scaling.h"

namespace solvane::ui {

using platform::win32::MemoryDc;
using platform::win32::SelectedObject;

CTransBmp CTransBmp::FromResource(int id) {
    return CTransBmp(LoadBitmapResource(id));
}

CTransBmp CTransBmp::FromImage(const Image& image) {
    return CTransBmp(BitmapFromImage(image));
}

BitmapHandle CTransBmp::CreateMask(HDC reference) const {
    const SIZE size = GetSize();
    if (size.cx <= 0 || size.cy <= 0) return {};
    BitmapHandle mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    MemoryDc maskDc(reference);
    MemoryDc pictureDc(reference);
    if (!mask || !maskDc || !pictureDc) return {};
    // Colour to monochrome: pixels equal to the source context's background colour become 1.
    // Set it rather than trust the white of a fresh context.
    SetBkColor(pictureDc.Get(), RGB(255, 255, 255));
    const SelectedObject maskSelected(maskDc.Get(), mask.Get());
    const SelectedObject pictureSelected(pictureDc.Get(), bitmap_.Get());
    BitBlt(maskDc.Get(), 0, 0, size.cx, size.cy, pictureDc.Get(), 0, 0, SRCCOPY);
    return mask;
}

void CTransBmp::Draw(const CBufferDC& target, int x, int y) const {
    Draw(target.Get(), x, y);
}

void CTransBmp::DrawStretched(const CBufferDC& target, int x, int y, int width, int height) const {
    DrawStretched(target.Get(), x, y, width, height);
}

bool CTransBmp::PrepareDrawing(HDC reference) const {
    if (mask_ && inkOnBlack_) return true;
    Image ink = ImageOfBitmap(bitmap_.Get());
    for (int32_t y = 0; y < ink.Height(); ++y) {
        for (int32_t x = 0; x < ink.Width(); ++x) {
            if (ink.At(x, y) == Bgr{255, 255, 255}) ink.Set(x, y, Bgr{0, 0, 0});
        }
    }
    mask_ = CreateMask(reference);
    inkOnBlack_ = BitmapFromImage(ink);
    return mask_ && inkOnBlack_;
}

void CTransBmp::Draw(HDC target, int x, int y) const {
    const SIZE size = GetSize();
    if (target == nullptr || size.cx <= 0 || size.cy <= 0 || !PrepareDrawing(target)) return;
    MemoryDc source(target);
    if (!source) return;
    // Monochrome to colour takes the target's colours: mask bits 1 become white, 0 black. The
    // target keeps its pixels where the mask is 1 (white picture), and the picture comes in
    // where it is 0.
    const COLORREF background = SetBkColor(target, RGB(255, 255, 255));
    const COLORREF text = SetTextColor(target, RGB(0, 0, 0));
    {
        const SelectedObject maskSelected(source.Get(), mask_.Get());
        BitBlt(target, x, y, size.cx, size.cy, source.Get(), 0, 0, SRCAND);
    }
    {
        const SelectedObject inkSelected(source.Get(), inkOnBlack_.Get());
        BitBlt(target, x, y, size.cx, size.cy, source.Get(), 0, 0, SRCPAINT);
    }
    SetBkColor(target, background);
    SetTextColor(target, text);
}

void CTransBmp::DrawStretched(HDC target, int x, int y, int width, int height) const {
    const SIZE size = GetSize();
    if (target == nullptr || size.cx <= 0 || width <= 0 || height <= 0) return;
    if (width == size.cx && height == size.cy) {
        Draw(target, x, y);
        return;
    }
    // Combining copies through a smoothly stretched mask blend the mask's grey edges into the
    // colours; scaling with white as alpha 0 and blending once keeps the edges clean.
    const std::vector<uint32_t> scaled =
        ScaleWhiteKeyed(ImageOfBitmap(bitmap_.Get()), width, height);
    if (scaled.empty()) return;
    const BITMAPINFO info = platform::win32::TopDownBitmapInfo(width, height, 32);
    void* bits = nullptr;
    const BitmapHandle keyed(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    MemoryDc keyedDc(target);
    if (!keyed || bits == nullptr || !keyedDc) return;
    std::memcpy(bits, scaled.data(), scaled.size() * sizeof(uint32_t));
    GdiFlush();
    const SelectedObject keyedSelected(keyedDc.Get(), keyed.Get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(target, x, y, width, height, keyedDc.Get(), 0, 0, width, height, blend);
}

}  // namespace solvane::ui
