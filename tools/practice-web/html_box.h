#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace solvane::practice {

// Markup of the page, in CSS pixels of the content area: every box is placed absolutely, so an
// element lands at the offset the reader looks at whatever the fonts measure.
class HtmlBox {
  public:
    // A box covering r (inclusive, content coordinates) with the given class and extra style.
    HtmlBox(Rect r, std::string_view cssClass, std::string_view style = {});
    // A box of width x height with its top-left corner at corner.
    HtmlBox(Point corner, int32_t width, int32_t height, std::string_view cssClass,
            std::string_view style = {});

    HtmlBox& Text(std::string_view escaped);
    HtmlBox& Child(const HtmlBox& child);
    std::string Markup() const;

  private:
    std::string open_;
    std::string inner_;
};

// A window rectangle or point moved into the page: the page's (0, 0) is the content's corner.
constexpr Rect InPage(Rect r, Point contentOrigin) {
    return {r.left - contentOrigin.x, r.top - contentOrigin.y, r.right - contentOrigin.x,
            r.bottom - contentOrigin.y};
}
constexpr Point InPage(Point p, Point contentOrigin) {
    return {p.x - contentOrigin.x, p.y - contentOrigin.y};
}

// Text with &, < and > escaped.
std::string EscapeHtml(std::string_view text);

}  // namespace solvane::practice
