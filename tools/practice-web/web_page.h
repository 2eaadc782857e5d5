#pragma once

#include <cstdint>
#include <string>

#include "tools/practice-table/scene.h"

namespace solvane::practice {

// The scene as its page lays it out: in page pixels, at 100 %. The browser applies the display
// scale when it draws the page.
Scene AtPageScale(const Scene& scene);

// The size of a scene's content area, which the page fills: the browser's viewport, in CSS
// pixels.
struct PageSize {
    int32_t width = 0;
    int32_t height = 0;
};
PageSize WebPageSize(const Scene& scene);

// The content area of a scene as one self-contained HTML page in the web look: the table, the
// anchor ornaments and the chat panel as CSS and inline SVG, buttons and cards as styled HTML
// with text in real fonts, every element at the renderer's place. A scene without a game gives
// a plain document page. Nothing is fetched: the fonts are the system's (DejaVu Sans,
// Liberation Sans Narrow). The scene must pass ValidateScene; its display scale is left to the
// browser.
std::string WebPage(const Scene& scene);

}  // namespace solvane::practice
