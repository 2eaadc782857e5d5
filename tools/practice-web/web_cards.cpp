#include "tools/practice-web/web_cards.h"

#include "table/element_layout.h"
#include "tools/practice-web/html_box.h"

namespace solvane::practice {

namespace {

// Ranks in a narrow bold face so that "10" fits a glyph box with a blank column between its
// digits; suits are the font's own card symbols. Positions were fitted so the ink of every rank
// and suit stays inside its box with a blank border, which the reader's cutting needs.
constexpr std::string_view kStyle = R"(
.card{border-radius:4px;background:#fff;border:1px solid #9aa3ad;
 box-shadow:1px 2px 3px rgba(0,0,0,.45)}
.place{border-radius:4px;border:1px dashed rgba(200,230,210,.35)}
.rank,.suit{text-align:center;white-space:nowrap;overflow:visible}
.rank{font:bold 17px/20px 'Liberation Sans Narrow'}
.ten{letter-spacing:1px;text-indent:1px}
.suit{font:15px/19px 'DejaVu Sans'}
.suit.big{font:27px/33px 'DejaVu Sans'}
.dark{color:rgb(57,36,19)}
.red{color:rgb(167,21,6)}
.pip{font:13px/14px 'DejaVu Sans';text-align:center}
)";

constexpr int32_t kRankDrop = 1;

bool IsRed(char suit) {
    return suit == 'h' || suit == 'd';
}

std::string_view RankText(char rank) {
    switch (rank) {
        case 't':
            return "10";
        case 'j':
            return "J";
        case 'q':
            return "Q";
        case 'k':
            return "K";
        case 'a':
            return "A";
        default:
            break;
    }
    static const std::string_view kDigits = "23456789";
    const auto at = kDigits.find(rank);
    return at == std::string_view::npos ? std::string_view{} : kDigits.substr(at, 1);
}

std::string_view SuitText(char suit) {
    switch (suit) {
        case 'h':
            return "&#9829;";
        case 'd':
            return "&#9830;";
        case 'c':
            return "&#9827;";
        default:
            break;
    }
    return "&#9824;";
}

// The card's paper around its two boxes, as the pixel renderer places it.
Rect CardRect(int32_t place, Point anchor) {
    const Rect rank = RankGlyphBox(place).At(anchor, DisplayScale());
    if (IsHoleCardPlace(place)) return {rank.left - 5, rank.top - 5, rank.left + 42, rank.top + 56};
    return {rank.left - 4, rank.top - 4, rank.left + 43, rank.top + 60};
}

std::string Card(int32_t place, Point anchor, Point origin, const CardFace& face) {
    const Rect card = InPage(CardRect(place, anchor), origin);
    if (face.Empty()) {
        if (IsHoleCardPlace(place)) return {};
        return HtmlBox(card, "place").Markup();
    }
    const std::string ink = IsRed(face.suit) ? " red" : " dark";
    const Rect rankBox = InPage(RankGlyphBox(place).At(anchor, DisplayScale()), origin);
    const Rect suitBox = InPage(SuitGlyphBox(place).At(anchor, DisplayScale()), origin);
    const bool hole = IsHoleCardPlace(place);
    const std::string rankClass = "rank" + ink + (face.rank == 't' ? " ten" : "");
    const std::string suitClass = "suit" + ink + (hole ? "" : " big");
    // The boxes are given in window pixels; the card is the parent, so they move into it.
    const Point corner{card.left + 1, card.top + 1};
    auto inCard = [corner](Rect r, int32_t drop) {
        return Rect{r.left - corner.x, r.top - corner.y + drop, r.right - corner.x,
                    r.bottom - corner.y + drop};
    };
    HtmlBox box(card, "card");
    box.Child(HtmlBox(inCard(rankBox, kRankDrop), rankClass).Text(RankText(face.rank)));
    box.Child(HtmlBox(inCard(suitBox, 0), suitClass).Text(SuitText(face.suit)));
    if (hole) {
        // A second pip in the free corner, away from the reader's boxes.
        const Rect pip{card.right - 16, card.bottom - 17, card.right - 3, card.bottom - 3};
        box.Child(HtmlBox(inCard(pip, 0), "pip" + ink).Text(SuitText(face.suit)));
    }
    return box.Markup();
}

}  // namespace

std::string_view WebCardStyle() {
    return kStyle;
}

std::string WebCards(const Scene& scene) {
    std::string out;
    const Point anchor = TableAnchor(scene);
    for (int32_t place = 0; place < kCardPlaceCount; ++place) {
        out += Card(place, anchor, scene.contentOrigin, scene.cards[static_cast<size_t>(place)]);
    }
    return out;
}

}  // namespace solvane::practice
