#include "tools/practice-table/scene_art.h"

#include <string_view>

#include "table/element_layout.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/pixel_font.h"
#include "tools/practice-table/template_catalog.h"

namespace solvane::practice {

namespace {

constexpr Bgr kCaptionLight = RgbColour(255, 244, 220);
constexpr Bgr kWhite = RgbColour(255, 255, 255);
constexpr Bgr kOrange = RgbColour(255, 150, 0);
constexpr Bgr kShadow = RgbColour(60, 40, 20);
constexpr Bgr kLabelPaper = RgbColour(250, 246, 232);

struct ButtonLook {
    Bgr body;
    Bgr border;
    Bgr caption;
};

// Dusk buttons: jewel colours with a pale border, and their captions in capitals over a shadow.
ButtonLook DuskActionLook(int32_t templateId) {
    switch (templateId) {
        case 173:
            return {RgbColour(60, 60, 160), RgbColour(150, 150, 230), kWhite};
        case 174:
            return {RgbColour(96, 96, 210), RgbColour(190, 190, 250), kWhite};
        case 176:
            return {RgbColour(20, 110, 90), RgbColour(110, 210, 180), kWhite};
        case 175:
            return {RgbColour(40, 150, 120), RgbColour(150, 240, 210), kWhite};
        case 172:
            return {RgbColour(150, 90, 160), RgbColour(230, 170, 240), kWhite};
        case 170:
        case 168:
            return {RgbColour(176, 60, 84), RgbColour(250, 160, 180), kWhite};
        default:
            return {RgbColour(120, 30, 52), RgbColour(220, 120, 150), RgbColour(255, 222, 232)};
    }
}

ButtonLook ActionLook(Skin skin, int32_t templateId) {
    if (skin == Skin::Dusk) return DuskActionLook(templateId);
    switch (templateId) {
        case 173:
            return {RgbColour(0, 128, 128), RgbColour(0, 70, 72), kWhite};
        case 174:
            return {RgbColour(48, 182, 178), RgbColour(0, 96, 96), kWhite};
        case 176:
            return {RgbColour(122, 70, 30), RgbColour(62, 32, 10), kCaptionLight};
        case 175:
            return {RgbColour(170, 112, 58), RgbColour(92, 54, 20), kCaptionLight};
        case 172:
            return {RgbColour(176, 126, 74), RgbColour(96, 60, 26), kWhite};
        case 170:
        case 168:
            return {RgbColour(162, 100, 48), RgbColour(86, 48, 16), kCaptionLight};
        default:
            return {RgbColour(108, 60, 26), RgbColour(54, 28, 8), kCaptionLight};
    }
}

std::string_view DuskCaptionOf(int32_t templateId) {
    switch (templateId) {
        case 166:
            return "OK";
        case 167:
        case 168:
            return "FOLD";
        case 169:
        case 170:
            return "CHECK";
        case 171:
        case 172:
            return "CALL";
        case 179:
            return "NO";
        case 180:
            return "YES";
        case 181:
            return "PLAY AGAIN";
        case 182:
            return "START GAME";
        default:
            return "BET";
    }
}

std::string_view CaptionOf(int32_t templateId) {
    switch (templateId) {
        case 166:
            return "OK";
        case 167:
        case 168:
            return "Fold";
        case 169:
        case 170:
            return "Check";
        case 171:
        case 172:
            return "Call";
        case 179:
            return "No";
        case 180:
            return "Yes";
        case 181:
            return "Play Again";
        case 182:
            return "Start Game";
        default:
            return "Bet";
    }
}

bool HasDescender(std::string_view text) {
    return text.find_first_of("gjpqy") != std::string_view::npos;
}

// The caption centred on the template's centre: caps on the middle row, a line with
// descenders one row higher so the tails stay inside the template.
void DrawCaption(Painter& p, Point centre, std::string_view text, Bgr colour) {
    const int32_t left = centre.x - TextWidth(text) / 2;
    const int32_t top = centre.y - kCapHeight / 2 - (HasDescender(text) ? 1 : 0);
    p.Text(left, top, text, colour);
}

// Dusk captions: capitals with a shadow one pixel down and right, in the border's colour.
void DrawDuskCaption(Painter& p, Point centre, int32_t templateId, const ButtonLook& look) {
    const std::string_view text = DuskCaptionOf(templateId);
    const int32_t left = centre.x - TextWidth(text) / 2;
    const int32_t top = centre.y - kCapHeight / 2;
    p.Text(left + 1, top + 1, text, look.border);
    p.Text(left, top, text, look.caption);
}

void DrawSkinnedCaption(Painter& p, Skin skin, Point centre, int32_t templateId,
                        const ButtonLook& look) {
    if (skin == Skin::Dusk) {
        DrawDuskCaption(p, centre, templateId, look);
    } else {
        DrawCaption(p, centre, CaptionOf(templateId), look.caption);
    }
}

void DrawButtonBody(Painter& p, Rect body, const ButtonLook& look) {
    p.FillRoundedRect(body, 3, look.border);
    const Rect inner{body.left + 1, body.top + 1, body.right - 1, body.bottom - 1};
    p.FillRoundedRect(inner, 2, look.body);
}

void DrawActionButton(Painter& p, Skin skin, const ElementPlace& place) {
    const PieceScope piece(p, place.centre);
    const ButtonLook look = ActionLook(skin, place.templateId);
    DrawButtonBody(p, place.body, look);
    DrawSkinnedCaption(p, skin, place.centre, place.templateId, look);
}

// Dusk: a blue strip with two pale rows at each edge and a bright dot in its middle.
void DrawDuskRowMarker(Painter& p, const ElementPlace& place) {
    const bool cream = place.templateId == 177;
    const Bgr pale = cream ? RgbColour(200, 230, 255) : RgbColour(150, 170, 210);
    const Bgr blue = cream ? RgbColour(40, 60, 140) : RgbColour(20, 30, 90);
    const Rect strip = TemplateRect(place.templateId, place.centre);
    p.FillRect(strip, pale);
    p.FillRect({strip.left, strip.top + 2, strip.right, strip.bottom - 2}, blue);
    p.FillRect({place.centre.x - 1, place.centre.y, place.centre.x + 1, place.centre.y},
               RgbColour(255, 240, 120));
}

void DrawRowMarker(Painter& p, Skin skin, const ElementPlace& place) {
    const PieceScope piece(p, place.centre);
    if (skin == Skin::Dusk) {
        DrawDuskRowMarker(p, place);
        return;
    }
    const bool cream = place.templateId == 177;
    const Bgr light = cream ? RgbColour(240, 228, 180) : RgbColour(196, 180, 120);
    const Bgr olive = cream ? RgbColour(112, 128, 40) : RgbColour(70, 84, 20);
    const Rect strip = TemplateRect(place.templateId, place.centre);
    p.FillRect(strip, light);
    p.FillRect({strip.left, strip.top + 3, strip.right, strip.bottom - 3}, olive);
}

ButtonLook DialogLook(Skin skin, bool okDialog) {
    if (skin == Skin::Dusk) {
        if (okDialog) return {RgbColour(30, 80, 70), RgbColour(120, 220, 200), kWhite};
        return {RgbColour(70, 20, 60), RgbColour(220, 120, 200), kWhite};
    }
    if (okDialog)
        return {RgbColour(62, 36, 16), RgbColour(200, 160, 110), RgbColour(240, 228, 200)};
    return {RgbColour(24, 42, 112), RgbColour(120, 150, 230), kWhite};
}

std::string_view DialogMessage(const Scene& scene) {
    if (Shows(scene, OkButton)) return "Hand over. Mara wins $120.";
    if (Shows(scene, YesButton) || Shows(scene, NoButton)) return "Lena wants to join. Let her in?";
    if (Shows(scene, PlayAgainButton)) return "Game over. Play again?";
    return "Seats are empty. Start anyway?";
}

Point DialogAnchor(const Scene& scene) {
    return scene.kind == SceneKind::Panel ? YellowBarCentre(scene) : TableAnchor(scene);
}

Rect Offset(Rect r, Point p) {
    return {r.left + p.x, r.top + p.y, r.right + p.x, r.bottom + p.y};
}

}  // namespace

void DrawActionButtons(Painter& p, const Scene& scene) {
    for (int32_t slot : {BetButton, CallButton, CheckButton, FoldButton}) {
        if (const auto place = PlaceOf(scene, slot)) DrawActionButton(p, scene.skin, *place);
    }
    if (const auto place = PlaceOf(scene, RowLayoutMarker)) DrawRowMarker(p, scene.skin, *place);
}

void DrawDialog(Painter& p, const Scene& scene) {
    const bool anyDialog = Shows(scene, OkButton) || Shows(scene, YesButton) ||
                           Shows(scene, NoButton) || Shows(scene, PlayAgainButton) ||
                           Shows(scene, StartGameButton);
    if (!anyDialog) return;
    const bool okDialog = Shows(scene, OkButton);
    const Rect box = Offset(okDialog ? kOkDialogBox : kDialogBox, DialogAnchor(scene));
    ButtonLook boxLook = okDialog
                             ? ButtonLook{RgbColour(96, 58, 30), RgbColour(214, 176, 120), kWhite}
                             : ButtonLook{RgbColour(14, 26, 72), RgbColour(96, 124, 206), kWhite};
    if (scene.skin == Skin::Dusk) {
        boxLook = okDialog ? ButtonLook{RgbColour(36, 30, 56), RgbColour(170, 150, 220), kWhite}
                           : ButtonLook{RgbColour(44, 16, 40), RgbColour(200, 110, 170), kWhite};
    }
    p.FillRoundedRect({box.left + 3, box.top + 4, box.right + 3, box.bottom + 4}, 4,
                      RgbColour(6, 8, 16));
    DrawButtonBody(p, box, boxLook);
    const std::string_view message = DialogMessage(scene);
    p.Text((box.left + box.right) / 2 - TextWidth(message) / 2, box.top + 10, message, kWhite);
    const ButtonLook look = DialogLook(scene.skin, okDialog);
    for (int32_t slot : {OkButton, YesButton, NoButton, PlayAgainButton, StartGameButton}) {
        const auto place = PlaceOf(scene, slot);
        if (!place) continue;
        const PieceScope piece(p, place->centre);
        DrawButtonBody(p, place->body, look);
        DrawSkinnedCaption(p, scene.skin, place->centre, place->templateId, look);
    }
}

void DrawYellowButton(Painter& p, const Scene& scene) {
    const auto place = PlaceOf(scene, YellowButton);
    if (!place) return;
    const Point bar = place->centre;
    const PieceScope piece(p, bar);
    const Rect body = place->body;
    const Rect barRect = TemplateRect(place->templateId, bar);
    const bool orangeBelow = scene.yellowShade != YellowShade::Lemon;
    const bool dusk = scene.skin == Skin::Dusk;
    // Dusk keeps the orange frame and the dark label that prove the bar, and paints it sky blue.
    Bgr yellow = dusk ? RgbColour(120, 220, 255) : RgbColour(255, 210, 0);
    if (scene.yellowShade == YellowShade::Pale) {
        yellow = dusk ? RgbColour(190, 240, 255) : RgbColour(255, 244, 160);
    }
    if (scene.yellowShade == YellowShade::Lemon) {
        yellow = dusk ? RgbColour(150, 255, 200) : RgbColour(255, 255, 40);
    }
    // The orange frame; the Lemon shade has a shadow instead of its lower edge, so its hit
    // passes the orange test above the bar.
    p.FillRect(body, kOrange);
    if (!orangeBelow) p.FillRect({body.left, barRect.bottom + 1, body.right, body.bottom}, kShadow);
    p.FillRect({bar.x - 1, barRect.top, bar.x + 31, barRect.bottom}, yellow);
    p.FillRect({bar.x + 32, barRect.top, body.right - 2, barRect.bottom},
               dusk ? RgbColour(236, 230, 250) : kLabelPaper);
    const Bgr ink =
        scene.yellowShade == YellowShade::Pale ? RgbColour(0, 0, 0) : RgbColour(33, 33, 33);
    const std::string_view label = scene.kind == SceneKind::Panel ? "Back to Lobby" : "Play Again";
    // Bold: the label printed twice, one pixel apart.
    p.Text(bar.x + 40, bar.y - 4, label, ink);
    p.Text(bar.x + 41, bar.y - 4, label, ink);
}

}  // namespace solvane::practice
