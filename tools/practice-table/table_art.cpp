#include "tools/practice-table/scene_art.h"

#include <array>
#include <string_view>

namespace solvane::practice {

namespace {

constexpr Bgr kPageTop = RgbColour(24, 30, 62);
constexpr Bgr kPageBottom = RgbColour(12, 16, 36);
constexpr Bgr kRimOuter = RgbColour(70, 38, 16);
constexpr Bgr kRim = RgbColour(112, 62, 26);
constexpr Bgr kRimInner = RgbColour(140, 84, 38);
constexpr Bgr kFeltEdge = RgbColour(16, 92, 48);
constexpr Bgr kFelt = RgbColour(22, 118, 62);
constexpr Bgr kFeltCentre = RgbColour(28, 132, 70);
constexpr Bgr kGold = RgbColour(214, 170, 64);
constexpr Bgr kGoldDark = RgbColour(128, 92, 28);
constexpr Bgr kGoldLight = RgbColour(255, 236, 160);
constexpr Bgr kSilver = RgbColour(196, 198, 210);
constexpr Bgr kSilverDark = RgbColour(96, 98, 116);
constexpr Bgr kPlate = RgbColour(36, 40, 70);
constexpr Bgr kPlateText = RgbColour(225, 228, 240);
constexpr Bgr kChatPaper = RgbColour(236, 238, 244);
constexpr Bgr kChatText = RgbColour(70, 76, 96);
constexpr Bgr kCardBack = RgbColour(150, 28, 40);
constexpr Bgr kCardBackLine = RgbColour(236, 200, 200);

// The table oval relative to the anchor, with the rim and the felt inside it.
constexpr Point kTableCentre{-254, -55};
constexpr int32_t kRimRadiusX = 275;
constexpr int32_t kRimRadiusY = 175;
constexpr int32_t kRimWidth = 20;

Point At(Point anchor, Point offset) {
    return {anchor.x + offset.x, anchor.y + offset.y};
}

void DrawMedallion(Painter& p, Point centre) {
    p.FillEllipse(centre.x, centre.y, 7, 7, kGoldDark);
    p.FillEllipse(centre.x, centre.y, 6, 6, kGold);
    p.FillEllipse(centre.x, centre.y, 4, 4, kGoldDark);
    p.FillEllipse(centre.x, centre.y, 2, 2, kGoldLight);
    p.Line({centre.x - 4, centre.y - 5}, {centre.x - 1, centre.y - 6}, kGoldLight);
}

void DrawNamePlate(Painter& p, Point centre) {
    p.FillRoundedRect({centre.x - 14, centre.y - 12, centre.x + 13, centre.y + 12}, 3, kSilverDark);
    p.FillRect({centre.x - 11, centre.y - 9, centre.x + 10, centre.y + 9}, kSilver);
    p.FillRect({centre.x - 8, centre.y - 6, centre.x + 7, centre.y + 6}, kSilverDark);
    p.FillRect({centre.x - 5, centre.y - 3, centre.x + 4, centre.y + 3}, kPlateText);
    p.Plot(centre.x - 12, centre.y - 10, kGoldLight);
    p.Plot(centre.x + 11, centre.y + 10, kGoldLight);
}

void DrawRim(Painter& p, Point anchor) {
    const Point c = At(anchor, kTableCentre);
    p.FillEllipse(c.x, c.y + 6, kRimRadiusX + 2, kRimRadiusY + 2, RgbColour(8, 10, 24));
    p.FillEllipse(c.x, c.y, kRimRadiusX, kRimRadiusY, kRimOuter);
    p.FillEllipse(c.x, c.y, kRimRadiusX - 3, kRimRadiusY - 3, kRim);
    p.FillEllipse(c.x, c.y, kRimRadiusX - kRimWidth + 3, kRimRadiusY - kRimWidth + 3, kRimInner);
    p.FillEllipse(c.x, c.y, kRimRadiusX - kRimWidth, kRimRadiusY - kRimWidth, kFeltEdge);
    p.FillEllipse(c.x, c.y, kRimRadiusX - kRimWidth - 6, kRimRadiusY - kRimWidth - 6, kFelt);
    p.FillEllipse(c.x, c.y, kRimRadiusX - 120, kRimRadiusY - 90, kFeltCentre);
}

struct Seat {
    Point offset;  // centre of the seat's plate, relative to the anchor
    std::string_view name;
    std::string_view chips;
};

constexpr std::array<Seat, 4> kSeats{{
    {{-560, -150}, "Mara", "$1,240"},
    {{-420, -222}, "Jonas", "$860"},
    {{-100, -222}, "Ilse", "$2,015"},
    {{70, -150}, "Teo", "$480"},
}};

void DrawSeat(Painter& p, Point anchor, const Seat& seat) {
    const Point c = At(anchor, seat.offset);
    p.FillRoundedRect({c.x - 34, c.y - 12, c.x + 34, c.y + 12}, 4, kPlate);
    p.FrameRect({c.x - 34, c.y - 12, c.x + 34, c.y + 12}, RgbColour(90, 100, 150));
    p.FillEllipse(c.x - 24, c.y, 7, 7, RgbColour(120, 150, 210));
    p.FillEllipse(c.x - 24, c.y - 2, 3, 3, RgbColour(230, 210, 190));
    p.Text(c.x - 14, c.y - 10, seat.name, kPlateText);
    p.Text(c.x - 14, c.y + 1, seat.chips, RgbColour(150, 220, 150));
    // Two cards face down beside the plate.
    for (int32_t i = 0; i < 2; ++i) {
        const Rect back{c.x - 10 + 12 * i, c.y + 16, c.x + 4 + 12 * i, c.y + 36};
        p.FillRoundedRect(back, 2, kCardBackLine);
        p.FillRect({back.left + 2, back.top + 2, back.right - 2, back.bottom - 2}, kCardBack);
    }
}

void DrawChat(Painter& p, const Scene& scene, Point anchor) {
    const Rect content = ContentRect(scene);
    const Rect chat{anchor.x - 590, anchor.y + 170, anchor.x + 230, content.bottom - 6};
    if (chat.bottom <= chat.top + 20) return;
    p.FillRoundedRect(chat, 4, kChatPaper);
    constexpr std::array<std::string_view, 4> kLines{
        "Dealer: Jonas raises to $40.",
        "Ilse: nice hand!",
        "Dealer: Teo folds.",
        "Mara: good luck all",
    };
    int32_t y = chat.top + 10;
    for (std::string_view line : kLines) {
        if (y + 9 > chat.bottom) break;
        p.Text(chat.left + 12, y, line, kChatText);
        y += 16;
    }
}

}  // namespace

void DrawGameBackground(Painter& p, const Scene& scene) {
    const Rect content = ContentRect(scene);
    p.FillVerticalGradient(content, kPageTop, kPageBottom);
}

void DrawTable(Painter& p, const Scene& scene) {
    const Point anchor = TableAnchor(scene);
    DrawRim(p, anchor);
    // The dealer's logo in the middle of the felt, above the board.
    p.Text(anchor.x - 254 - 41, anchor.y - 190, "NO LIMIT", RgbColour(60, 160, 96), 2);
    p.Text(anchor.x - 254 - 26, anchor.y - 160, "Pot: $120", RgbColour(235, 240, 235));
    DrawNamePlate(p, At(anchor, {-508, -22}));
    if (!scene.hide157) DrawMedallion(p, anchor);
    for (int32_t i = 0; i < scene.opponents; ++i)
        DrawSeat(p, anchor, kSeats[static_cast<size_t>(i)]);
    DrawChat(p, scene, anchor);
}

}  // namespace solvane::practice
