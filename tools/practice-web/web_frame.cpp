#include "tools/practice-web/web_frame.h"

#include <algorithm>

#include "tools/practice-table/painter.h"
#include "tools/practice-table/scene_art.h"

namespace solvane::practice {

Image FrameBrowserContent(const Scene& scene, const Image& content) {
    if (content.Empty() || !ValidateScene(scene).empty()) return Image();
    Image window(scene.windowWidth, scene.windowHeight);
    Painter painter(window);
    DrawBrowserChrome(painter, scene);
    const Rect area = ContentRect(scene);
    painter.FillRect(area, Bgr{});
    const int32_t width = std::min(area.right - area.left + 1, content.Width());
    const int32_t height = std::min(area.bottom - area.top + 1, content.Height());
    for (int32_t y = 0; y < height; ++y) {
        std::copy_n(content.Row(y), 3 * width, window.Row(area.top + y) + 3 * area.left);
    }
    return window;
}

}  // namespace solvane::practice
