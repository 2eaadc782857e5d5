#include "vision/window_search.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "vision/bitmaps.h"
#include "vision/capture.h"
#include "vision/color_search.h"
#include "vision/template_search.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

// A frame edge near the end of the coordinate range stops there instead of wrapping round.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The shared body of the window searches; percent absent means the exact search.
bool SearchInWindow(platform::WindowHandle window, const Image& templ, Point& out, int32_t left,
                    int32_t top, int32_t right, int32_t bottom, bool drawFound, bool drawSearch,
                    std::optional<double> percent) {
    Image capture;
    CaptureRect(window, left, top, right, bottom, capture, false);
    Point found;
    const bool matched = percent ? FindBitmapTolerant(capture, templ, found, *percent)
                                 : FindBitmapExact(capture, templ, found);
    if (drawSearch) DrawFrameRect(window, left, top, right, bottom, FramePenGreen);
    if (!matched) return false;
    out = {found.x + left, found.y + top};
    if (drawFound) {
        const BitmapSize size = GetBitmapSize(templ);
        DrawFrameRect(window, Saturated(int64_t{out.x} - size.width / 2),
                      Saturated(int64_t{out.y} - size.height / 2),
                      Saturated(int64_t{out.x} + size.width / 2),
                      Saturated(int64_t{out.y} + size.height / 2), FramePenRed);
    }
    return true;
}

}  // namespace

bool FindBitmapInWindow(platform::WindowHandle window, const Image& templ, Point& out, int32_t left,
                        int32_t top, int32_t right, int32_t bottom, bool drawFound,
                        bool drawSearch) {
    return SearchInWindow(window, templ, out, left, top, right, bottom, drawFound, drawSearch,
                          std::nullopt);
}

bool FindBitmapInWindowTolerant(platform::WindowHandle window, const Image& templ, Point& out,
                                int32_t left, int32_t top, int32_t right, int32_t bottom,
                                bool drawFound, bool drawSearch, double percent) {
    return SearchInWindow(window, templ, out, left, top, right, bottom, drawFound, drawSearch,
                          percent);
}

bool FindResourceInWindow(platform::WindowHandle window, int32_t resourceId, Point& out,
                          int32_t left, int32_t top, int32_t right, int32_t bottom, bool drawFound,
                          bool drawSearch) {
    const Image templ = LoadTemplateBitmap(resourceId);
    return FindBitmapInWindow(window, templ, out, left, top, right, bottom, drawFound, drawSearch);
}

bool FindResourceInWindowTolerant(platform::WindowHandle window, int32_t resourceId, Point& out,
                                  int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  bool drawFound, bool drawSearch, double percent) {
    const Image templ = LoadTemplateBitmap(resourceId);
    return FindBitmapInWindowTolerant(window, templ, out, left, top, right, bottom, drawFound,
                                      drawSearch, percent);
}

int32_t CountColorInWindow(platform::WindowHandle window, ColorRef colour, int32_t left,
                           int32_t top, int32_t right, int32_t bottom, int32_t tolerance) {
    Image capture;
    CaptureRect(window, left, top, right, bottom, capture, false);
    return CountColorPixels(capture, colour, tolerance);
}

}  // namespace solvane
