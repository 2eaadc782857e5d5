#include "tools/practice-table/scene_art.h"

#include "table/detector_catalog.h"
#include "table/element_layout.h"
#include "tools/practice-table/card_glyphs.h"
#include "tools/practice-table/dusk_card_font.h"

namespace solvane::practice {

namespace {

constexpr Bgr kPaper = RgbColour(255, 255, 255);
constexpr Bgr kCardEdge = RgbColour(150, 150, 156);
constexpr Bgr kPlaceMark = RgbColour(18, 104, 54);
// Dusk cards are ivory with a violet edge; the ink stays the game's, which the reader keys on.
constexpr Bgr kDuskPaper = RgbColour(250, 244, 226);
constexpr Bgr kDuskCardEdge = RgbColour(120, 90, 150);
constexpr Bgr kDuskPlaceMark = RgbColour(150, 60, 90);

Bgr InkFor(char suit) {
    const ColorRef ink = (suit == 'h' || suit == 'd') ? kCardRedInk : kCardDarkInk;
    return BgrOf(ink);
}

// From its first column past the blank one: the reader's glyph at a scale is counted from there.
void PrintGlyph(Painter& p, const GlyphPicture& glyph, int32_t left, int32_t top, Bgr ink) {
    const PieceScope piece(p, {left + 1, top});
    for (int32_t y = 0; y < glyph.height; ++y) {
        for (int32_t x = 0; x < glyph.width; ++x) {
            if (glyph.InkAt(x, y)) p.Plot(left + x, top + y, ink);
        }
    }
}

// A one: the ten is printed as a one and a zero. The one has no glyph of its own, so the
// reader cuts it off as a separate unknown glyph. Its ink spans columns 1 to 3 of the box.
void PrintOne(Painter& p, int32_t left, int32_t top, int32_t height, Bgr ink) {
    p.FillRect({left + 2, top, left + 3, top + height - 1}, ink);
    p.FillRect({left + 1, top + 1, left + 1, top + 3}, ink);
}

// The rank centred in its box, one blank row above it so trimming sees the whole glyph.
void PrintRank(Painter& p, Rect box, char rank, Bgr ink) {
    const auto glyph = RankPicture(rank);
    if (!glyph) return;
    const int32_t boxWidth = box.right - box.left + 1;
    const int32_t top = box.top + 1;
    if (rank == 't') {
        PrintOne(p, box.left, top, glyph->height, ink);
        PrintGlyph(p, *glyph, box.left + 4, top, ink);
        return;
    }
    PrintGlyph(p, *glyph, box.left + (boxWidth - glyph->width) / 2, top, ink);
}

// The suit centred in its box. The top row of a hole card's suit box is the bottom row of its
// rank box, and the reader's trimming does not search the last two rows, so the ink keeps to
// rows 1 to height - 3.
void PrintSuit(Painter& p, Rect box, const GlyphPicture& glyph, Bgr ink) {
    const int32_t boxWidth = box.right - box.left + 1;
    const int32_t usableRows = box.bottom - box.top + 1 - 3;
    const int32_t left = box.left + (boxWidth - glyph.width) / 2;
    const int32_t top = box.top + 1 + (usableRows - glyph.height) / 2;
    PrintGlyph(p, glyph, left, top, ink);
}

// Dusk ranks: the glyphs left to right one blank column apart, the whole line centred.
void PrintDuskRank(Painter& p, Rect box, char rank, Bgr ink) {
    const std::vector<GlyphPicture> glyphs = DuskRankPictures(rank);
    if (glyphs.empty()) return;
    // Each picture carries a blank column on both sides; neighbours share one of them.
    int32_t lineWidth = 1;
    for (const GlyphPicture& glyph : glyphs) lineWidth += glyph.width - 1;
    const int32_t boxWidth = box.right - box.left + 1;
    int32_t left = box.left + (boxWidth - lineWidth) / 2;
    for (const GlyphPicture& glyph : glyphs) {
        PrintGlyph(p, glyph, left, box.top + 2, ink);
        left += glyph.width - 1;
    }
}

void PrintSkinnedRank(Painter& p, Skin skin, Rect box, char rank, Bgr ink) {
    if (skin == Skin::Dusk) {
        PrintDuskRank(p, box, rank, ink);
    } else {
        PrintRank(p, box, rank, ink);
    }
}

std::optional<GlyphPicture> SuitPicture(Skin skin, int32_t place, char suit) {
    if (skin == Skin::Dusk) {
        return DuskSuitPicture(suit,
                               IsHoleCardPlace(place) ? kDuskSmallSuitSide : kDuskLargeSuitSide);
    }
    return IsHoleCardPlace(place) ? SmallSuitPicture(suit) : LargeSuitPicture(suit);
}

Rect CardRect(int32_t place, Point anchor) {
    const Rect rank = RankGlyphBox(place).At(anchor, DisplayScale());
    if (IsHoleCardPlace(place)) return {rank.left - 5, rank.top - 5, rank.left + 42, rank.top + 56};
    return {rank.left - 4, rank.top - 4, rank.left + 43, rank.top + 60};
}

void DrawCard(Painter& p, Skin skin, int32_t place, Point anchor, const CardFace& face) {
    const bool dusk = skin == Skin::Dusk;
    const Rect card = CardRect(place, anchor);
    if (face.Empty()) {
        if (!IsHoleCardPlace(place)) p.FrameRect(card, dusk ? kDuskPlaceMark : kPlaceMark);
        return;
    }
    p.FillRoundedRect({card.left + 1, card.top + 2, card.right + 2, card.bottom + 2}, 3,
                      RgbColour(10, 60, 30));
    p.FillRoundedRect(card, 3, dusk ? kDuskCardEdge : kCardEdge);
    p.FillRoundedRect({card.left + 1, card.top + 1, card.right - 1, card.bottom - 1}, 2,
                      dusk ? kDuskPaper : kPaper);
    const Bgr ink = InkFor(face.suit);
    PrintSkinnedRank(p, skin, RankGlyphBox(place).At(anchor, DisplayScale()), face.rank, ink);
    const Rect suitBox = SuitGlyphBox(place).At(anchor, DisplayScale());
    const auto suit = SuitPicture(skin, place, face.suit);
    if (!suit) return;
    PrintSuit(p, suitBox, *suit, ink);
    // A second pip in the free corner of a hole card, away from the reader's boxes.
    if (IsHoleCardPlace(place)) {
        PrintGlyph(p, *suit, card.right - 2 - suit->width, card.bottom - 2 - suit->height, ink);
    }
}

}  // namespace

void DrawCards(Painter& p, const Scene& scene) {
    const Point anchor = TableAnchor(scene);
    for (int32_t place = 0; place < kCardPlaceCount; ++place) {
        DrawCard(p, scene.skin, place, anchor, scene.cards[static_cast<size_t>(place)]);
    }
}

}  // namespace solvane::practice
