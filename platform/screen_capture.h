#pragma once

#include "base/geometry.h"
#include "base/image.h"
#include "platform/platform.h"

namespace solvane::platform {

// Pixels of the screen and of windows, always delivered as 24-bit images (palette displays are
// not supported: an implementation converts whatever the display holds).
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;

    // The handle that stands for the whole screen; its coordinates are screen coordinates.
    virtual WindowHandle DesktopWindow() const = 0;

    // Copies the inclusive rectangle, in the coordinates of the window (screen coordinates for
    // DesktopWindow()), into out as (right - left + 1) x (bottom - top + 1) pixels. Parts outside
    // the window are black. False when the window is unknown or the copy fails; out is then
    // unspecified.
    virtual bool CaptureWindowRect(WindowHandle window, const Rect& rect, Image& out) = 0;
};

}  // namespace solvane::platform
