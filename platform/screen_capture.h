#pragma once

#include <span>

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

    // Copies the inclusive rectangles parts of the window into out, a picture of the inclusive
    // rectangle frame (all in the coordinates CaptureWindowRect takes): each part lands where it
    // lies in frame, clipped to it, and the parts are taken in one go, as one look at the screen.
    // When out already has frame's size its other pixels are kept, else it is made black at that
    // size first. False when the window is unknown or a copy fails; out is then unspecified.
    // This one captures the whole frame, for a service that has nothing better.
    virtual bool CaptureWindowRects(WindowHandle window, const Rect& frame,
                                    std::span<const Rect> parts, Image& out) {
        static_cast<void>(parts);
        return CaptureWindowRect(window, frame, out);
    }

    // The displays changed (their number, places or sizes): what the service keeps of their
    // layout is read again at the next capture.
    virtual void DisplayChanged() {}
};

}  // namespace solvane::platform
