#include "tools/practice-table/scene_art.h"

#include "table/detector_catalog.h"
#include "table/element_layout.h"
#include "tools/practice-table/card_glyphs.h"

namespace solvane::practice {

namespace {

constexpr Bgr kPaper = RgbColour(255, 255, 255);
constexpr Bgr kCardEdge = RgbColour(150, 150, 156);
constexpr Bgr kPlaceMark = RgbColour(18, 104, 54);

Bgr InkFor(char suit) {
    const ColorRef ink = (suit == 'h' || suit == 'd') ? kCardRedInk : kCardDarkInk;
    return BgrOf(ink);
}

void PrintGlyph(Painter& p, const GlyphPicture& glyph, int32_t left, int32_t top, Bgr ink) {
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

Rect CardRect(int32_t place, Point anchor) {
    const Rect rank = RankGlyphBox(place).At(anchor);
    if (IsHoleCardPlace(place)) return {rank.left - 5, rank.top - 5, rank.left + 42, rank.top + 56};
    return {rank.left - 4, rank.top - 4, rank.left + 43, rank.top + 60};
}

void DrawCard(Painter& p, int32_t place, Point anchor, const CardFace& face) {
    const Rect card = CardRect(place, anchor);
    if (face.Empty()) {
        if (!IsHoleCardPlace(place)) p.FrameRect(card, kPlaceMark);
        return;
    }
    p.FillRoundedRect({card.left + 1, card.top + 2, card.right + 2, card.bottom + 2}, 3,
                      RgbColour(10, 60, 30));
    p.FillRoundedRect(card, 3, kCardEdge);
    p.FillRoundedRect({card.left + 1, card.top + 1, card.right - 1, card.bottom - 1}, 2, kPaper);
    const Bgr ink = InkFor(face.suit);
    PrintRank(p, RankGlyphBox(place).At(anchor), face.rank, ink);
    const Rect suitBox = SuitGlyphBox(place).At(anchor);
    if (IsHoleCardPlace(place)) {
        if (const auto small = SmallSuitPicture(face.suit)) {
            PrintSuit(p, suitBox, *small, ink);
            // A second pip in the free corner, away from the reader's boxes.
            PrintGlyph(p, *small, card.right - 2 - small->width, card.bottom - 2 - small->height,
                       ink);
        }
    } else if (const auto large = LargeSuitPicture(face.suit)) {
        PrintSuit(p, suitBox, *large, ink);
    }
}

}  // namespace

void DrawCards(Painter& p, const Scene& scene) {
    const Point anchor = TableAnchor(scene);
    for (int32_t place = 0; place < kCardPlaceCount; ++place) {
        DrawCard(p, place, anchor, scene.cards[static_cast<size_t>(place)]);
    }
}

}  // namespace solvane::practice
