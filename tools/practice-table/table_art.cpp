#include "tools/practice-table/scene_art.h"

#include <array>
#include <string_view>

namespace solvane::practice {

namespace {

// The colours of the game around the buttons and cards, per skin.
struct TablePalette {
    Bgr pageTop, pageBottom;
    Bgr rimShadow, rimOuter, rim, rimInner;
    Bgr feltEdge, felt, feltCentre, logo;
    Bgr gold, goldDark, goldLight;
    Bgr silver, silverDark;
    Bgr plate, plateFrame, plateText;
    Bgr chatPaper, chatText;
    Bgr cardBack, cardBackLine;
};

constexpr TablePalette kClassicTable{
    RgbColour(24, 30, 62),    RgbColour(12, 16, 36),    RgbColour(8, 10, 24),
    RgbColour(70, 38, 16),    RgbColour(112, 62, 26),   RgbColour(140, 84, 38),
    RgbColour(16, 92, 48),    RgbColour(22, 118, 62),   RgbColour(28, 132, 70),
    RgbColour(60, 160, 96),   RgbColour(214, 170, 64),  RgbColour(128, 92, 28),
    RgbColour(255, 236, 160), RgbColour(196, 198, 210), RgbColour(96, 98, 116),
    RgbColour(36, 40, 70),    RgbColour(90, 100, 150),  RgbColour(225, 228, 240),
    RgbColour(236, 238, 244), RgbColour(70, 76, 96),    RgbColour(150, 28, 40),
    RgbColour(236, 200, 200),
};

// Evening colours: a plum page, a slate rim, wine-red felt, silver and teal fittings.
constexpr TablePalette kDuskTable{
    RgbColour(58, 30, 70),    RgbColour(26, 12, 34),    RgbColour(14, 6, 20),
    RgbColour(40, 44, 56),    RgbColour(72, 80, 98),    RgbColour(110, 120, 140),
    RgbColour(70, 14, 34),    RgbColour(104, 22, 48),   RgbColour(122, 30, 58),
    RgbColour(190, 90, 120),  RgbColour(80, 200, 210),  RgbColour(20, 90, 110),
    RgbColour(230, 255, 250), RgbColour(238, 180, 90),  RgbColour(120, 70, 20),
    RgbColour(30, 24, 44),    RgbColour(150, 110, 190), RgbColour(250, 236, 210),
    RgbColour(44, 36, 58),    RgbColour(220, 200, 240), RgbColour(30, 90, 150),
    RgbColour(200, 220, 250),
};

const TablePalette& PaletteOf(const Scene& scene) {
    return scene.skin == Skin::Dusk ? kDuskTable : kClassicTable;
}

// The table oval relative to the anchor, with the rim and the felt inside it.
constexpr Point kTableCentre{-254, -55};
constexpr int32_t kRimRadiusX = 275;
constexpr int32_t kRimRadiusY = 175;
constexpr int32_t kRimWidth = 20;

Point At(Point anchor, Point offset) {
    return {anchor.x + offset.x, anchor.y + offset.y};
}

void DrawMedallion(Painter& p, const TablePalette& c, Point centre) {
    p.FillEllipse(centre.x, centre.y, 7, 7, c.goldDark);
    p.FillEllipse(centre.x, centre.y, 6, 6, c.gold);
    p.FillEllipse(centre.x, centre.y, 4, 4, c.goldDark);
    p.FillEllipse(centre.x, centre.y, 2, 2, c.goldLight);
    p.Line({centre.x - 4, centre.y - 5}, {centre.x - 1, centre.y - 6}, c.goldLight);
}

void DrawNamePlate(Painter& p, const TablePalette& c, Point centre) {
    const PieceScope piece(p, centre);
    p.FillRoundedRect({centre.x - 14, centre.y - 12, centre.x + 13, centre.y + 12}, 3,
                      c.silverDark);
    p.FillRect({centre.x - 11, centre.y - 9, centre.x + 10, centre.y + 9}, c.silver);
    p.FillRect({centre.x - 8, centre.y - 6, centre.x + 7, centre.y + 6}, c.silverDark);
    p.FillRect({centre.x - 5, centre.y - 3, centre.x + 4, centre.y + 3}, c.plateText);
    p.Plot(centre.x - 12, centre.y - 10, c.goldLight);
    p.Plot(centre.x + 11, centre.y + 10, c.goldLight);
}

void DrawRim(Painter& p, const TablePalette& k, Point anchor) {
    const Point c = At(anchor, kTableCentre);
    p.FillEllipse(c.x, c.y + 6, kRimRadiusX + 2, kRimRadiusY + 2, k.rimShadow);
    p.FillEllipse(c.x, c.y, kRimRadiusX, kRimRadiusY, k.rimOuter);
    p.FillEllipse(c.x, c.y, kRimRadiusX - 3, kRimRadiusY - 3, k.rim);
    p.FillEllipse(c.x, c.y, kRimRadiusX - kRimWidth + 3, kRimRadiusY - kRimWidth + 3, k.rimInner);
    p.FillEllipse(c.x, c.y, kRimRadiusX - kRimWidth, kRimRadiusY - kRimWidth, k.feltEdge);
    p.FillEllipse(c.x, c.y, kRimRadiusX - kRimWidth - 6, kRimRadiusY - kRimWidth - 6, k.felt);
    p.FillEllipse(c.x, c.y, kRimRadiusX - 120, kRimRadiusY - 90, k.feltCentre);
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

void DrawSeat(Painter& p, const TablePalette& k, Point anchor, const Seat& seat) {
    const Point c = At(anchor, seat.offset);
    p.FillRoundedRect({c.x - 34, c.y - 12, c.x + 34, c.y + 12}, 4, k.plate);
    p.FrameRect({c.x - 34, c.y - 12, c.x + 34, c.y + 12}, k.plateFrame);
    p.FillEllipse(c.x - 24, c.y, 7, 7, RgbColour(120, 150, 210));
    p.FillEllipse(c.x - 24, c.y - 2, 3, 3, RgbColour(230, 210, 190));
    p.Text(c.x - 14, c.y - 10, seat.name, k.plateText);
    p.Text(c.x - 14, c.y + 1, seat.chips, RgbColour(150, 220, 150));
    // Two cards face down beside the plate.
    for (int32_t i = 0; i < 2; ++i) {
        const Rect back{c.x - 10 + 12 * i, c.y + 16, c.x + 4 + 12 * i, c.y + 36};
        p.FillRoundedRect(back, 2, k.cardBackLine);
        p.FillRect({back.left + 2, back.top + 2, back.right - 2, back.bottom - 2}, k.cardBack);
    }
}

void DrawChat(Painter& p, const TablePalette& k, const Scene& scene, Point anchor) {
    const Rect content = ContentRect(scene);
    const Rect chat{anchor.x - 590, anchor.y + 170, anchor.x + 230, content.bottom - 6};
    if (chat.bottom <= chat.top + 20) return;
    p.FillRoundedRect(chat, 4, k.chatPaper);
    constexpr std::array<std::string_view, 4> kLines{
        "Dealer: Jonas raises to $40.",
        "Ilse: nice hand!",
        "Dealer: Teo folds.",
        "Mara: good luck all",
    };
    int32_t y = chat.top + 10;
    for (std::string_view line : kLines) {
        if (y + 9 > chat.bottom) break;
        p.Text(chat.left + 12, y, line, k.chatText);
        y += 16;
    }
}

}  // namespace

void DrawGameBackground(Painter& p, const Scene& scene) {
    const TablePalette& k = PaletteOf(scene);
    // At a scale the content's edges may fall between the page's pixels: a page pixel more on
    // every side, and the clip keeps the fill inside the content.
    const int32_t bleed = p.Mapping().scale.IsUnit() ? 0 : 1;
    const Rect content = ContentRect(scene);
    p.FillVerticalGradient(
        {content.left - bleed, content.top - bleed, content.right + bleed, content.bottom + bleed},
        k.pageTop, k.pageBottom);
}

void DrawTable(Painter& p, const Scene& scene) {
    const TablePalette& k = PaletteOf(scene);
    const Point anchor = TableAnchor(scene);
    DrawRim(p, k, anchor);
    // The dealer's logo in the middle of the felt, above the board.
    p.Text(anchor.x - 254 - 41, anchor.y - 190, "NO LIMIT", k.logo, 2);
    p.Text(anchor.x - 254 - 26, anchor.y - 160, "Pot: $120", RgbColour(235, 240, 235));
    DrawNamePlate(p, k, At(anchor, {-508, -22}));
    if (!scene.hide157) DrawMedallion(p, k, anchor);
    for (int32_t i = 0; i < scene.opponents; ++i)
        DrawSeat(p, k, anchor, kSeats[static_cast<size_t>(i)]);
    DrawChat(p, k, scene, anchor);
}

}  // namespace solvane::practice
