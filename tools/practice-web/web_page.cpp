#include "tools/practice-web/web_page.h"

#include <array>

#include "tools/practice-table/element_places.h"
#include "tools/practice-web/html_box.h"
#include "tools/practice-web/web_cards.h"
#include "tools/practice-web/web_controls.h"

namespace solvane::practice {

namespace {

constexpr std::string_view kPageStyle = R"(
html,body{margin:0;padding:0;overflow:hidden}
body{position:relative;background:#0b1626;font-family:'DejaVu Sans';
 -webkit-font-smoothing:antialiased}
div,svg{position:absolute;box-sizing:border-box}
.game{background:radial-gradient(ellipse at 45% 35%,#1d3557 0,#0e1c30 60%,#08111e 100%);
 overflow:hidden}
.seat{width:92px;height:44px;border-radius:22px;background:rgba(10,20,34,.85);
 border:1px solid #3c5a7e;color:#dfe8f2;font:11px/14px 'DejaVu Sans';padding:7px 0 0 46px}
.seat .chips{color:#f3c969}
.avatar{left:5px;top:5px;width:32px;height:32px;border-radius:16px}
.pot{color:#f3e2a9;font:bold 13px/16px 'DejaVu Sans';text-align:center}
.chat{border-radius:8px;background:rgba(6,12,22,.88);border:1px solid #2a3e58;
 color:#c9d6e4;font:11px/15px 'DejaVu Sans';padding:6px 9px;overflow:hidden}
.chat b{color:#8fc1ff;font-weight:bold}
.chat .input{position:absolute;left:8px;right:8px;bottom:7px;height:20px;border-radius:4px;
 background:#13233a;border:1px solid #34506f;color:#6f86a0;padding:1px 6px}
.brand{color:#f3c969;font:bold 18px/22px 'DejaVu Sans';letter-spacing:1px}
.doc{background:#fff;color:#222;font:14px/1.5 'DejaVu Sans';padding:24px 40px}
.doc h1{font-size:22px;margin:0 0 12px}
)";

struct SeatSpot {
    int32_t x;
    int32_t y;
    const char* name;
    const char* chips;
    const char* colour;
};

// Opponents around the table, in the game's own coordinates.
constexpr std::array<SeatSpot, 4> kSeats{{
    {110, 40, "Ilse", "$1,250", "#e07a5f"},
    {300, 12, "Bram", "$880", "#81b29a"},
    {490, 12, "Noor", "$2,015", "#f2cc8f"},
    {700, 440, "Teo", "$640", "#9d8df1"},
}};

Point InGame(Point gameOrigin, int32_t x, int32_t y) {
    return {gameOrigin.x + x, gameOrigin.y + y};
}

// The felt inside a wooden rim, the two ornaments the reader anchors on, the pot.
std::string Table(const Scene& scene, Point anchor) {
    // The table is drawn in a box that starts left of and above the anchor.
    const Point corner = InPage(Point{anchor.x - 540, anchor.y - 232}, scene.contentOrigin);
    constexpr int32_t kWidth = 556;
    constexpr int32_t kHeight = 372;
    std::string svg =
        "<svg style=\"left:" + std::to_string(corner.x) + "px;top:" + std::to_string(corner.y) +
        "px\" width=\"" + std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
        "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\">";
    svg +=
        R"svg(<defs><radialGradient id="felt" cx="50%" cy="45%" r="60%">)svg"
        R"svg(<stop offset="0" stop-color="#2f8f5b"/><stop offset="1" stop-color="#145236"/>)svg"
        R"svg(</radialGradient><linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">)svg"
        R"svg(<stop offset="0" stop-color="#8a5a32"/><stop offset="1" stop-color="#4b2a12"/>)svg"
        R"svg(</linearGradient><radialGradient id="gem" cx="40%" cy="35%" r="70%">)svg"
        R"svg(<stop offset="0" stop-color="#fff4c2"/><stop offset=".5" stop-color="#e0a526"/>)svg"
        R"svg(<stop offset="1" stop-color="#7c4f08"/></radialGradient></defs>)svg";
    // The rim's right end passes through the anchor at (540, 232) of the box.
    svg += R"svg(<ellipse cx="274" cy="196" rx="272" ry="172" fill="url(#wood)"/>)svg";
    svg += R"svg(<ellipse cx="274" cy="196" rx="258" ry="158" fill="url(#felt)" )svg"
           R"svg(stroke="#0c3a24" stroke-width="2"/>)svg";
    svg += R"svg(<ellipse cx="274" cy="190" rx="200" ry="112" fill="none" )svg"
           R"svg(stroke="rgba(255,255,255,.12)" stroke-width="2"/>)svg";
    // The second ornament: a small diamond stud on the rim, 508 left and 22 up of the anchor.
    svg += R"svg(<g transform="translate(32,210)"><path d="M-9 0 L0 -7 L9 0 L0 7 Z" )svg"
           R"svg(fill="#d9c27a" stroke="#5e4712" stroke-width="1.5"/>)svg"
           R"svg(<circle r="2.5" fill="#5e4712"/></g>)svg";
    // The anchor ornament: a round gold medallion with a star, unless the scene hides it.
    if (!scene.hide157) {
        svg += R"svg(<g transform="translate(540,232)"><circle r="7" fill="url(#gem)" )svg"
               R"svg(stroke="#3d2603" stroke-width="1"/><path d="M0 -4.5 L1.3 -1.4 L4.5 -1.4 )svg"
               R"svg(L1.9 0.6 L2.8 3.9 L0 2 L-2.8 3.9 L-1.9 0.6 L-4.5 -1.4 L-1.3 -1.4 Z" )svg"
               R"svg(fill="#fff8d8"/></g>)svg";
    }
    svg += "</svg>\n";
    const Point pot{anchor.x - 320, anchor.y - 180};
    svg +=
        HtmlBox(InPage(Rect{pot.x - 60, pot.y, pot.x + 60, pot.y + 17}, scene.contentOrigin), "pot")
            .Text("Pot: $1,240")
            .Markup();
    return svg;
}

std::string Seats(const Scene& scene, Point gameOrigin) {
    std::string out;
    for (int32_t i = 0; i < scene.opponents && i < static_cast<int32_t>(kSeats.size()); ++i) {
        const SeatSpot& seat = kSeats[static_cast<size_t>(i)];
        const Point corner = InPage(InGame(gameOrigin, seat.x, seat.y), scene.contentOrigin);
        HtmlBox box(corner, 92, 44, "seat");
        box.Child(HtmlBox(Point{5, 5}, 32, 32, "avatar", std::string("background:") + seat.colour)
                      .Text(""));
        box.Text(std::string(seat.name) + "<br><span class=\"chips\">" + seat.chips + "</span>");
        out += box.Markup();
    }
    return out;
}

std::string Chat(const Scene& scene, Point gameOrigin) {
    const Point corner = InPage(InGame(gameOrigin, 12, 420), scene.contentOrigin);
    HtmlBox chat(corner, 360, 170, "chat");
    chat.Text(
        "<b>Dealer:</b> New hand. Blinds $10/$20.<br>"
        "<b>Ilse:</b> gl all<br>"
        "<b>Bram:</b> nice river last time :)<br>"
        "<b>Dealer:</b> Noor raises to $60.<br>"
        "<b>Teo:</b> too rich for me<br>"
        "<div class=\"input\">Say something...</div>");
    return chat.Markup();
}

std::string Brand(const Scene& scene, Point gameOrigin) {
    const Point corner = InPage(InGame(gameOrigin, 600, 12), scene.contentOrigin);
    return HtmlBox(corner, 240, 24, "brand").Text("RIVERSIDE HOLD'EM").Markup();
}

std::string GameMarkup(const Scene& scene) {
    const Point gameOrigin = GameOrigin(scene);
    const PageSize size = WebPageSize(scene);
    std::string out =
        HtmlBox(Point{0, 0}, size.width, size.height, "game").Markup() + Brand(scene, gameOrigin);
    if (scene.kind == SceneKind::Table) {
        const Point anchor = TableAnchor(scene);
        out += Table(scene, anchor);
        out += Seats(scene, gameOrigin);
        out += WebCards(scene);
        out += WebActionButtons(scene);
    }
    out += Chat(scene, gameOrigin);
    out += WebDialog(scene);
    out += WebYellowButton(scene);
    return out;
}

std::string DocumentMarkup(const Scene& scene) {
    const PageSize size = WebPageSize(scene);
    return HtmlBox(Point{0, 0}, size.width, size.height, "doc")
        .Text(
            "<h1>House rules</h1><p>Be kind at the table. Chat is for table talk only; "
            "advertising and abuse end in a ban.</p><p>Hands left unplayed for 30 seconds "
            "fold on their own. A player away for three hands is moved to the lobby.</p>"
            "<p>Questions? Write to the support team from the help page.</p>")
        .Markup();
}

}  // namespace

Scene AtPageScale(const Scene& scene) {
    Scene page = scene;
    page.scale = DisplayScale();
    return page;
}

PageSize WebPageSize(const Scene& scene) {
    const Rect content = ContentRect(AtPageScale(scene));
    return {content.right - content.left + 1, content.bottom - content.top + 1};
}

std::string WebPage(const Scene& shown) {
    const Scene scene = AtPageScale(shown);
    const PageSize size = WebPageSize(scene);
    std::string page =
        "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Riverside Hold'em</title>"
        "\n<style>";
    page.append(kPageStyle).append(WebCardStyle()).append(WebControlStyle());
    page += "body{width:" + std::to_string(size.width) +
            "px;height:" + std::to_string(size.height) + "px}\n</style></head>\n<body>\n";
    page += scene.kind == SceneKind::NoGame ? DocumentMarkup(scene) : GameMarkup(scene);
    page += "</body></html>\n";
    return page;
}

}  // namespace solvane::practice
