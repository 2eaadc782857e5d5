#include "vision/capture.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/drawing.h"
#include "platform/screen_capture.h"
#include "vision/snapshot_parts.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

bool ValidSize(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return Image::SizeAllowed(int64_t{right} - left + 1, int64_t{bottom} - top + 1);
}

bool IsDesktop(platform::WindowHandle window) {
    const platform::ScreenCapture* capture = platform::Current().capture;
    return capture != nullptr && window == capture->DesktopWindow();
}

}  // namespace

bool CaptureScreenRect(platform::WindowHandle window, int32_t left, int32_t top, int32_t right,
                       int32_t bottom, Image& out, bool draw) {
    out = Image{};
    platform::ScreenCapture* capture = platform::Current().capture;
    if (capture == nullptr || !ValidSize(left, top, right, bottom)) return false;
    const bool copied = capture->CaptureWindowRect(window, {left, top, right, bottom}, out);
    const bool sized = out.Width() == right - left + 1 && out.Height() == bottom - top + 1;
    if (!copied || !sized) out = Image{};
    if (draw) DrawFrameRect(window, left, top, right, bottom, FramePenGreen);
    return copied && sized;
}

bool CaptureScreenRects(platform::WindowHandle window, const Rect& frame,
                        std::span<const Rect> parts, Image& out) {
    platform::ScreenCapture* capture = platform::Current().capture;
    const int64_t width = int64_t{frame.right} - frame.left + 1;
    const int64_t height = int64_t{frame.bottom} - frame.top + 1;
    const bool copied = capture != nullptr && Image::SizeAllowed(width, height) &&
                        capture->CaptureWindowRects(window, frame, parts, out);
    if (copied && out.Width() == width && out.Height() == height) return true;
    out = Image{};
    return false;
}

bool CropBitmap(const Image& source, int32_t left, int32_t top, int32_t right, int32_t bottom,
                Image& out) {
    if (!ValidSize(left, top, right, bottom)) {
        out = Image{};
        return false;
    }
    if (&out == &source) {
        Image crop;
        CropBitmap(source, left, top, right, bottom, crop);
        out = std::move(crop);
        return true;
    }
    // A crop of the same size as the last reuses its storage: a pass crops the same places
    // again, and fresh large blocks cost the allocation, the zeroing and the page faults.
    const int32_t width = right - left + 1;
    const int32_t height = bottom - top + 1;
    const bool onSource =
        left >= 0 && top >= 0 && right < source.Width() && bottom < source.Height();
    if (out.Width() != width || out.Height() != height) {
        out = Image(width, height);
    } else if (!onSource) {
        std::fill(out.Bytes().begin(), out.Bytes().end(), uint8_t{0});
    }
    // The part of the rectangle that lies on the source; the rest stays black.
    const int32_t x0 = std::max(left, 0);
    const int32_t y0 = std::max(top, 0);
    const int32_t x1 = std::min(right, source.Width() - 1);
    const int32_t y1 = std::min(bottom, source.Height() - 1);
    if (x0 <= x1) {
        const std::size_t bytes = static_cast<std::size_t>(x1 - x0 + 1) * 3;
        for (int32_t y = y0; y <= y1; ++y) {
            std::memcpy(out.Row(y - top) + 3 * (x0 - left), source.Row(y) + 3 * x0, bytes);
        }
    }
    return true;
}

void CaptureRect(platform::WindowHandle window, int32_t left, int32_t top, int32_t right,
                 int32_t bottom, Image& out, bool draw) {
    if (IsDesktop(window)) {
        CaptureScreenRect(window, left, top, right, bottom, out, draw);
    } else {
        NoteSnapshotRead({left, top, right, bottom});
        CropBitmap(SnapshotBitmap, left, top, right, bottom, out);
    }
}

void DrawFrameRect(platform::WindowHandle window, int32_t left, int32_t top, int32_t right,
                   int32_t bottom, ColorRef pen) {
    platform::Drawing* drawing = platform::Current().drawing;
    if (drawing == nullptr) return;
    const std::array<Point, 5> outline{
        {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
    drawing->DrawPolyline(window, outline, pen);
}

}  // namespace solvane
