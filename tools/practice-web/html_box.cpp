#include "tools/practice-web/html_box.h"

namespace solvane::practice {

namespace {

std::string Px(int32_t v) {
    return std::to_string(v) + "px";
}

}  // namespace

HtmlBox::HtmlBox(Rect r, std::string_view cssClass, std::string_view style)
    : HtmlBox({r.left, r.top}, r.right - r.left + 1, r.bottom - r.top + 1, cssClass, style) {}

HtmlBox::HtmlBox(Point corner, int32_t width, int32_t height, std::string_view cssClass,
                 std::string_view style) {
    open_ = "<div class=\"" + std::string(cssClass) + "\" style=\"left:" + Px(corner.x) +
            ";top:" + Px(corner.y) + ";width:" + Px(width) + ";height:" + Px(height);
    if (!style.empty()) open_.append(";").append(style);
    open_.append("\">");
}

HtmlBox& HtmlBox::Text(std::string_view escaped) {
    inner_.append(escaped);
    return *this;
}

HtmlBox& HtmlBox::Child(const HtmlBox& child) {
    inner_.append(child.Markup());
    return *this;
}

std::string HtmlBox::Markup() const {
    return open_ + inner_ + "</div>\n";
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace solvane::practice
