#include "tools/practice-web/web_controls.h"

#include "tools/practice-table/element_places.h"
#include "tools/practice-web/html_box.h"

namespace solvane::practice {

namespace {

// Buttons are flat under their captions: a caption looks the same in the two arrangements, whose
// buttons differ in size. The yellow button keeps the colours the reader's yellow-bar tests key on:
// an orange left edge and bottom edge around the bar, and the label in near-black.
constexpr std::string_view kStyle = R"(
.btn{border-radius:6px;color:#fff;font:bold 13px/1 'DejaVu Sans';
 box-shadow:0 2px 3px rgba(0,0,0,.5),inset 0 1px 0 rgba(255,255,255,.35)}
.cap{text-align:center;white-space:nowrap}
.bet-teal{background:#1f9a88}
.bet-teal-light{background:#52cbb8}
.bet-brown{background:#9a6029}
.bet-brown-light{background:#c98d51}
.call{background:#7d4421}
.call-light{background:#c4955f;color:#2a1606}
.check{background:#285cb4}
.check-light{background:#5e8fe0}
.fold{background:#a83226}
.fold-light{background:#db6a5c}
.dock{border-radius:10px;background:rgba(8,16,28,.72);border:1px solid #2d4058}
.marker{border-radius:2px}
.marker-cream{background:linear-gradient(#f4ead0 0 33%,#6d7b2c 33% 67%,#f4ead0 67%)}
.marker-dark{background:linear-gradient(#c2b184 0 33%,#3b4612 33% 67%,#c2b184 67%)}
.dialog{border-radius:10px;background:linear-gradient(#f7f3ea,#e1d8c4);border:2px solid #7d6a4a;
 box-shadow:0 6px 18px rgba(0,0,0,.6);color:#3a3020;font:13px/1.3 'DejaVu Sans'}
.dialog .title{text-align:center;font-weight:bold}
.blue{background:linear-gradient(#2c56b0,#142e6c);font-size:14px}
.okbtn{background:linear-gradient(#5b3a20,#3a220f);color:#f4e8d2;font-size:12px}
.yellow{border-left:2px solid rgb(255,150,0);border-bottom:3px solid rgb(255,150,0);
 border-radius:0 8px 8px 0;color:rgb(33,33,33);font:bold 15px/1 'DejaVu Sans'}
.gold{background:#ffc83d}.pale{background:#ffe58a}.lemon{background:#fff23a}
)";

std::string ActionClass(const Scene& scene, int32_t slot) {
    switch (slot) {
        case BetButton: {
            std::string look = scene.betColouring == BetColouring::Teal ? "bet-teal" : "bet-brown";
            return scene.betHighlighted ? look + "-light" : look;
        }
        case CallButton:
            return scene.callStyle == CallStyle::Brown ? "call" : "call-light";
        case CheckButton:
            return scene.checkHighlighted ? "check-light" : "check";
        default:
            return scene.foldHighlighted ? "fold-light" : "fold";
    }
}

std::string_view Caption(int32_t slot) {
    switch (slot) {
        case BetButton:
            return "Bet";
        case CallButton:
            return "Call";
        case CheckButton:
            return "Check";
        case FoldButton:
            return "Fold";
        case OkButton:
            return "OK";
        case YesButton:
            return "Yes";
        case NoButton:
            return "No";
        case PlayAgainButton:
            return "Play Again";
        default:
            break;
    }
    return "Start Game";
}

// A caption line centred on the point where the reader's template is cut. The line has one
// width whatever the button's, so a caption starts at the same fraction of a pixel everywhere.
HtmlBox CaptionAt(Point centre, Rect button, int32_t fontSize) {
    constexpr int32_t kLineWidth = 120;
    const int32_t lineTop = centre.y - fontSize / 2 - button.top - 1;
    const Point corner{centre.x - kLineWidth / 2 - button.left, lineTop};
    // Built by appending: GCC 12's overlap warning misfires on a literal plus a temporary.
    std::string style = "line-height:";
    style.append(std::to_string(fontSize + 2)).append("px");
    return HtmlBox(corner, kLineWidth, fontSize + 2, "cap", style);
}

std::string Button(Rect body, Point centre, std::string_view cssClass, std::string_view caption,
                   int32_t fontSize) {
    HtmlBox button(body, "btn " + std::string(cssClass));
    button.Child(CaptionAt(centre, body, fontSize).Text(caption));
    return button.Markup();
}

Rect Around(Point centre, int32_t halfWidth, int32_t up, int32_t down) {
    return {centre.x - halfWidth, centre.y - up, centre.x + halfWidth, centre.y + down};
}

}  // namespace

std::string_view WebControlStyle() {
    return kStyle;
}

std::string WebActionButtons(const Scene& scene) {
    const Point origin = scene.contentOrigin;
    const Point anchor = TableAnchor(scene);
    std::string out =
        HtmlBox(InPage(Rect{anchor.x - 186, anchor.y + 32, anchor.x + 36, anchor.y + 127}, origin),
                "dock")
            .Markup();
    for (const int32_t slot : {BetButton, CallButton, CheckButton, FoldButton}) {
        const auto place = PlaceOf(scene, slot);
        if (!place) continue;
        const Rect body = InPage(place->body, origin);
        out += Button({body.left + 1, body.top + 1, body.right - 1, body.bottom - 1},
                      InPage(place->centre, origin), ActionClass(scene, slot), Caption(slot), 13);
    }
    if (const auto marker = PlaceOf(scene, RowLayoutMarker)) {
        const std::string look =
            scene.markerShade == MarkerShade::Cream ? "marker marker-cream" : "marker marker-dark";
        out += HtmlBox(InPage(marker->body, origin), look).Markup();
    }
    return out;
}

std::string WebDialog(const Scene& scene) {
    const Point origin = scene.contentOrigin;
    const bool ok = Shows(scene, OkButton);
    const bool join = Shows(scene, YesButton) || Shows(scene, NoButton);
    const bool again = Shows(scene, PlayAgainButton);
    const bool start = Shows(scene, StartGameButton);
    if (!ok && !join && !again && !start) return {};
    const Point hang = scene.kind == SceneKind::Panel ? YellowBarCentre(scene) : TableAnchor(scene);
    const Rect frame = ok ? kOkDialogBox : kDialogBox;
    const Rect box = InPage(
        Rect{hang.x + frame.left, hang.y + frame.top, hang.x + frame.right, hang.y + frame.bottom},
        origin);
    std::string_view title = "The hand is over.";
    if (join) title = "Mara would like to join the table.";
    if (again) title = "Game over. Another round?";
    if (start) title = "Two seats are still empty.";
    HtmlBox dialog(box, "dialog");
    const int32_t titleTop = ok ? 12 : 18;
    dialog.Child(HtmlBox(Point{6, titleTop}, box.right - box.left - 14, 18, "title").Text(title));
    std::string out = dialog.Markup();
    for (const int32_t slot : {OkButton, YesButton, NoButton, PlayAgainButton, StartGameButton}) {
        const auto place = PlaceOf(scene, slot);
        if (!place) continue;
        const Point centre = InPage(place->centre, origin);
        const bool wide = slot == PlayAgainButton || slot == StartGameButton;
        const Rect body =
            slot == OkButton ? Around(centre, 24, 10, 9) : Around(centre, wide ? 52 : 30, 13, 13);
        out += Button(body, centre, slot == OkButton ? "okbtn" : "blue", Caption(slot),
                      slot == OkButton ? 12 : 14);
    }
    return out;
}

std::string WebYellowButton(const Scene& scene) {
    if (!Shows(scene, YellowButton)) return {};
    const Point bar = InPage(YellowBarCentre(scene), scene.contentOrigin);
    std::string_view shade = "gold";
    if (scene.yellowShade == YellowShade::Pale) shade = "pale";
    if (scene.yellowShade == YellowShade::Lemon) shade = "lemon";
    // The bar's two orange columns start 3 pixels left of its centre; the label sits right of
    // it, where the reader counts its dark pixels.
    HtmlBox button(Rect{bar.x - 3, bar.y - 12, bar.x + 156, bar.y + 15},
                   "yellow " + std::string(shade));
    button.Child(HtmlBox(Point{36, 4}, 110, 17, "cap", "line-height:17px;text-align:left")
                     .Text("Next Game"));
    return button.Markup();
}

}  // namespace solvane::practice
