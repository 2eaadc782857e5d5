#pragma once

#include "platform/win32/windows_api.h"

namespace solvane::ui {

// BeginPaint on construction, EndPaint on destruction: the one DC a WM_PAINT may use.
class PaintScope {
  public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window_, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    // Null when Windows gave no DC; nothing may be drawn then.
    HDC Dc() const { return dc_; }

  private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

}  // namespace solvane::ui
