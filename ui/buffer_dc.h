#pragma once

// A paint context that collects one paint of a window in an off-screen bitmap and puts it on the
// window in one copy when the paint ends, so the window never shows a half-drawn picture.

#include "platform/win32/windows_api.h"

#include "platform/win32/gdi_handles.h"

namespace solvane::ui {

class CBufferDC {
  public:
    // Begins painting the window (call it only for WM_PAINT) and sets up the off-screen bitmap of
    // the client area's size.
    explicit CBufferDC(HWND window);
    // Copies the bitmap to the window, then releases everything and ends the paint.
    ~CBufferDC();
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

    // Where to draw: the off-screen context; null when the system gave no paint context, and
    // nothing may be drawn then.
    HDC Get() const { return memory_.Get(); }
    // The client area at the start of the paint.
    const RECT& ClientRect() const { return client_; }
    // Copies the off-screen bitmap to the window at the client area's position.
    void CopyToScreen() const;

  private:
    // Declared first, so the paint ends after the memory context and bitmap are gone.
    platform::win32::PaintScope paint_;
    RECT client_{};
    platform::win32::MemoryDc memory_;
    platform::win32::GdiObject<HBITMAP> bitmap_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace solvane::ui
