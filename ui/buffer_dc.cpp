#include "ui/buffer_dc.h"

#include <utility>

namespace solvane::ui {

CBufferDC::CBufferDC(HWND window) : paint_(window) {
    const HDC target = paint_.Dc();
    if (target == nullptr) return;
    GetClientRect(window, &client_);
    const int width = client_.right - client_.left;
    const int height = client_.bottom - client_.top;
    platform::win32::MemoryDc memory(target);
    platform::win32::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(target, width, height));
    if (!memory || !bitmap) return;
    previous_ = SelectObject(memory.Get(), bitmap.Get());
    memory_ = std::move(memory);
    bitmap_ = std::move(bitmap);
}

CBufferDC::~CBufferDC() {
    if (!memory_) return;
    CopyToScreen();
    // The bitmap leaves the context before either is deleted.
    SelectObject(memory_.Get(), previous_);
}

void CBufferDC::CopyToScreen() const {
    if (!memory_) return;
    BitBlt(paint_.Dc(), client_.left, client_.top, client_.right - client_.left,
           client_.bottom - client_.top, memory_.Get(), 0, 0, SRCCOPY);
}

}  // namespace solvane::ui
