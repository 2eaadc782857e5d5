#include "app/teach_layout.h"

#include <algorithm>

#include "app/resource.h"

namespace solvane {

namespace {

// Lengths at 96 dots per inch.
constexpr int32_t kMargin = 8;
constexpr int32_t kGap = 6;
constexpr int32_t kPanelWidth = 360;
constexpr int32_t kMinPictureWidth = 320;
constexpr int32_t kMinPictureHeight = 240;
constexpr int32_t kGroupTop = 18;    // a group box's caption band
constexpr int32_t kGroupSide = 8;    // its inner margin
constexpr int32_t kElementRows = 6;  // twelve element boxes in two columns
constexpr int32_t kCardPlaces = 7;
constexpr int32_t kResultLines = 4;
constexpr int32_t kReadingLines = 3;
constexpr int32_t kMinProgressLines = 5;

// The fixed lengths of one layout, in pixels.
struct Metrics {
    int32_t margin, gap, row, check, line, panel, groupTop, groupSide;

    Metrics(const DisplayScale& s, int32_t lineHeight)
        : margin(s.Px(kMargin)),
          gap(s.Px(kGap)),
          row(std::max(lineHeight + s.Px(10), s.Px(24))),
          check(lineHeight + s.Px(5)),
          line(lineHeight),
          panel(s.Px(kPanelWidth)),
          groupTop(std::max(lineHeight + s.Px(6), s.Px(kGroupTop))),
          groupSide(s.Px(kGroupSide)) {}

    int32_t ListHeight(int32_t lines) const { return lines * (line + 2) + 6; }
    int32_t AnchorGroupHeight() const { return groupTop + 2 * line + gap + row + groupSide; }
    int32_t ShowsGroupHeight() const { return groupTop + kElementRows * check + groupSide; }
    int32_t CardsGroupHeight() const { return groupTop + row + gap + row + groupSide; }
    // The picture's column: the bar of buttons above it and the band below it.
    int32_t BottomBand() const { return gap + row + gap + ListHeight(kReadingLines); }
    // The panel's fixed part above the progress list, then the list's label; the close button
    // below it.
    int32_t PanelFixed() const {
        return AnchorGroupHeight() + gap + ShowsGroupHeight() + gap + CardsGroupHeight() + gap +
               row + gap + ListHeight(kResultLines) + gap + line + 2;
    }
};

Rect Box(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {left, top, left + width, top + height};
}

class Placer {
  public:
    explicit Placer(std::vector<TeachControlPlace>& places) : places_(places) {}
    void Put(int32_t id, const Rect& rect) { places_.push_back({id, rect}); }

  private:
    std::vector<TeachControlPlace>& places_;
};

void LayOutTopBar(const Metrics& m, int32_t width, Placer& put) {
    const int32_t y = m.margin;
    const int32_t takeWidth = m.row * 5;
    const int32_t labelWidth = m.line * 4;
    const int32_t openWidth = m.row * 3 + m.row / 2;
    const int32_t zoomLabelWidth = m.line * 3;
    const int32_t zoomWidth = m.row * 4;
    int32_t x = m.margin;
    put.Put(IDC_TEACH_TAKE_PICTURE, Box(x, y, takeWidth, m.row));
    x += takeWidth + m.gap;
    put.Put(IDC_TEACH_WINDOW_LABEL, Box(x, y + (m.row - m.line) / 2, labelWidth, m.line + 2));
    x += labelWidth;
    const int32_t right = width - m.margin;
    const int32_t tail = m.gap + openWidth + m.gap + zoomLabelWidth + zoomWidth;
    const int32_t listWidth = std::max(m.row * 4, right - x - tail);
    // A drop-down list's rectangle includes its open list.
    put.Put(IDC_TEACH_WINDOWS, Box(x, y, listWidth, m.row + 12 * m.line));
    x += listWidth + m.gap;
    put.Put(IDC_TEACH_OPEN, Box(x, y, openWidth, m.row));
    x += openWidth + m.gap;
    put.Put(IDC_TEACH_ZOOM_LABEL, Box(x, y + (m.row - m.line) / 2, zoomLabelWidth, m.line + 2));
    x += zoomLabelWidth;
    put.Put(IDC_TEACH_ZOOM, Box(x, y, zoomWidth, m.row + 6 * m.line));
}

void LayOutPictureColumn(const Metrics& m, int32_t pictureRight, int32_t top, int32_t height,
                         Placer& put) {
    const int32_t left = m.margin;
    const int32_t width = pictureRight - left;
    const int32_t bottom = height - m.margin;
    const int32_t readingTop = bottom - m.ListHeight(kReadingLines);
    const int32_t buttonTop = readingTop - m.gap - m.row;
    put.Put(IDC_TEACH_PICTURE, {left, top, pictureRight, buttonTop - m.gap});
    const int32_t buttonWidth = m.row * 5;
    put.Put(IDC_TEACH_CHECK, Box(left, buttonTop, buttonWidth, m.row));
    put.Put(IDC_TEACH_USE, Box(left + buttonWidth + m.gap, buttonTop, buttonWidth, m.row));
    put.Put(IDC_TEACH_READING, Box(left, readingTop, width, m.ListHeight(kReadingLines)));
}

int32_t LayOutAnchorGroup(const Metrics& m, int32_t left, int32_t top, Placer& put) {
    const int32_t height = m.AnchorGroupHeight();
    put.Put(IDC_TEACH_ANCHOR_GROUP, Box(left, top, m.panel, height));
    const int32_t inner = left + m.groupSide;
    const int32_t innerWidth = m.panel - 2 * m.groupSide;
    put.Put(IDC_TEACH_ANCHOR_STATUS, Box(inner, top + m.groupTop, innerWidth, 2 * m.line));
    const int32_t radioTop = top + m.groupTop + 2 * m.line + m.gap;
    const int32_t half = innerWidth / 2;
    put.Put(IDC_TEACH_KIND_TABLE, Box(inner, radioTop, half - m.gap, m.row));
    put.Put(IDC_TEACH_KIND_PANEL, Box(inner + half, radioTop, half, m.row));
    return top + height;
}

int32_t LayOutShowsGroup(const Metrics& m, int32_t left, int32_t top, Placer& put) {
    const int32_t height = m.ShowsGroupHeight();
    put.Put(IDC_TEACH_SHOWS_GROUP, Box(left, top, m.panel, height));
    const int32_t inner = left + m.groupSide;
    const int32_t half = (m.panel - 2 * m.groupSide) / 2;
    for (int32_t i = 0; i <= IDC_TEACH_SHOWS_LAST - IDC_TEACH_SHOWS_FIRST; ++i) {
        const int32_t column = i / kElementRows;
        const int32_t row = i % kElementRows;
        put.Put(
            IDC_TEACH_SHOWS_FIRST + i,
            Box(inner + column * half, top + m.groupTop + row * m.check, half - m.gap, m.check));
    }
    return top + height;
}

int32_t LayOutCardsGroup(const Metrics& m, int32_t left, int32_t top, Placer& put) {
    const int32_t height = m.CardsGroupHeight();
    put.Put(IDC_TEACH_CARDS_GROUP, Box(left, top, m.panel, height));
    const int32_t inner = left + m.groupSide;
    const int32_t innerWidth = m.panel - 2 * m.groupSide;
    const int32_t step = (innerWidth + m.gap) / kCardPlaces;
    const int32_t rowTop = top + m.groupTop;
    for (int32_t i = 0; i < kCardPlaces; ++i) {
        const int32_t x = inner + i * step;
        put.Put(IDC_TEACH_CARD_FIRST + i, Box(x, rowTop, step - m.gap, m.row + 14 * m.line));
    }
    const int32_t textTop = rowTop + m.row + m.gap;
    const int32_t labelWidth = m.line * 3;
    put.Put(IDC_TEACH_CARDS_TEXT_LABEL,
            Box(inner, textTop + (m.row - m.line) / 2, labelWidth, m.line + 2));
    put.Put(IDC_TEACH_CARDS_TEXT, Box(inner + labelWidth, textTop, innerWidth - labelWidth, m.row));
    return top + height;
}

void LayOutPanel(const Metrics& m, int32_t left, int32_t top, int32_t height, Placer& put) {
    int32_t y = LayOutAnchorGroup(m, left, top, put) + m.gap;
    y = LayOutShowsGroup(m, left, y, put) + m.gap;
    y = LayOutCardsGroup(m, left, y, put) + m.gap;
    put.Put(IDC_TEACH_ADD, Box(left, y, m.row * 5, m.row));
    y += m.row + m.gap;
    put.Put(IDC_TEACH_RESULT, Box(left, y, m.panel, m.ListHeight(kResultLines)));
    y += m.ListHeight(kResultLines) + m.gap;
    put.Put(IDC_TEACH_PROGRESS_LABEL, Box(left, y, m.panel, m.line + 2));
    y += m.line + 2;
    const int32_t bottom = height - m.margin;
    const int32_t closeTop = bottom - m.row;
    put.Put(IDC_TEACH_PROGRESS, {left, y, left + m.panel, closeTop - m.gap});
    const int32_t closeWidth = m.row * 4;
    put.Put(IDC_TEACH_CLOSE, Box(left + m.panel - closeWidth, closeTop, closeWidth, m.row));
}

}  // namespace

bool IsTeachGroupBox(int32_t id) {
    return id == IDC_TEACH_ANCHOR_GROUP || id == IDC_TEACH_SHOWS_GROUP ||
           id == IDC_TEACH_CARDS_GROUP;
}

ClientSize TeachMinimumClient(const DisplayScale& scale, int32_t lineHeight) {
    const Metrics m(scale, lineHeight);
    const int32_t topBar = m.margin + m.row + m.gap;
    const int32_t pictureColumn = scale.Px(kMinPictureHeight) + m.BottomBand();
    const int32_t panel = m.PanelFixed() + m.ListHeight(kMinProgressLines) + m.gap + m.row;
    // The top bar's own minimum: its fixed buttons and a list of four rows' width.
    const int32_t barWidth = m.margin + m.row * 5 + m.gap + m.line * 4 + m.row * 4 + m.gap +
                             m.row * 3 + m.row / 2 + m.gap + m.line * 3 + m.row * 4 + m.margin;
    const int32_t width =
        std::max(barWidth, m.margin + scale.Px(kMinPictureWidth) + m.gap + m.panel + m.margin);
    return {width, topBar + std::max(pictureColumn, panel) + m.margin};
}

std::vector<TeachControlPlace> LayOutTeachWindow(const TeachLayoutInput& input) {
    const Metrics m(input.scale, input.lineHeight);
    const ClientSize minimum = TeachMinimumClient(input.scale, input.lineHeight);
    const int32_t width = std::max(input.clientWidth, minimum.width);
    const int32_t height = std::max(input.clientHeight, minimum.height);
    std::vector<TeachControlPlace> places;
    Placer put(places);
    LayOutTopBar(m, width, put);
    const int32_t top = m.margin + m.row + m.gap;
    const int32_t panelLeft = width - m.margin - m.panel;
    LayOutPictureColumn(m, panelLeft - m.gap, top, height, put);
    LayOutPanel(m, panelLeft, top, height, put);
    return places;
}

}  // namespace solvane
