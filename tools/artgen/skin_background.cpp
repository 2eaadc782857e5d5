#include "tools/artgen/skin_background.h"

#include <string_view>

#include "tools/artgen/skin_layout.h"
#include "tools/artgen/surfaces.h"
#include "tools/practice-table/painter.h"
#include "tools/practice-table/pixel_font.h"

namespace solvane::artgen {

namespace {

using practice::Painter;
using practice::RgbColour;

constexpr Bgr kFelt = RgbColour(22, 88, 78);
constexpr Bgr kFeltDeep = RgbColour(12, 52, 48);
constexpr Bgr kScreen = RgbColour(9, 40, 38);
constexpr Bgr kScreenGlow = RgbColour(14, 54, 50);
constexpr Bgr kEdgeDark = RgbColour(4, 24, 22);
constexpr Bgr kEdgeLight = RgbColour(62, 138, 124);
constexpr Bgr kBrass = RgbColour(214, 180, 102);
constexpr Bgr kBrassDim = RgbColour(132, 110, 58);

// Darkens the felt towards the picture's edges, stronger in the corners.
void Vignette(Image& image) {
    const int32_t cx = kSkinWidth / 2;
    const int32_t cy = kSkinHeight / 2;
    for (int32_t y = 0; y < kSkinHeight; ++y) {
        for (int32_t x = 0; x < kSkinWidth; ++x) {
            const int32_t dx = (x - cx) * 256 / cx;
            const int32_t dy = (y - cy) * 256 / cy;
            const int32_t far = (dx * dx + dy * dy) / 256;  // 0 at the centre, 512 in a corner
            image.Set(x, y, Lighter(image.At(x, y), -far * 14 / 512));
        }
    }
}

// A well sunk into the felt: the rectangle filled, lit from the top left.
void SunkenWell(Image& image, Rect r, Bgr fill, uint32_t seed) {
    PaintFelt(image, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, fill, seed);
    PaintBevel(image, r, kEdgeDark, kEdgeLight);
}

void DrawDisplay(Image& image) {
    const Rect screen = kDisplayArea;
    Painter p(image);
    p.FillVerticalGradient(screen, kScreenGlow, kScreen);
    // A faint dot grid, like a plotter's screen, so the empty display does not read as a hole.
    for (int32_t y = screen.top + 8; y < screen.bottom - 2; y += 12) {
        for (int32_t x = screen.left + 9; x < screen.right - 2; x += 12) {
            image.Set(x, y, Lighter(image.At(x, y), 12));
        }
    }
    // Shadow of the bezel on the top and left of the glass.
    for (int32_t x = screen.left; x <= screen.right; ++x) {
        image.Set(x, screen.top, Lighter(image.At(x, screen.top), -6));
    }
    for (int32_t y = screen.top; y <= screen.bottom; ++y) {
        image.Set(screen.left, y, Lighter(image.At(screen.left, y), -6));
    }
    PaintBevel(image, {screen.left - 1, screen.top - 1, screen.right + 1, screen.bottom + 1},
               kEdgeDark, kEdgeLight);
    PaintBevel(image, {screen.left - 2, screen.top - 2, screen.right + 2, screen.bottom + 2},
               Lighter(kFeltDeep, -4), Lighter(kFelt, 14));
    constexpr std::string_view kName = "DISPLAY";
    const int32_t width = static_cast<int32_t>(kName.size()) * 8 - 2;
    int32_t x = screen.right - 5 - width;
    for (const char c : kName) {
        p.Text(x, screen.bottom - 11, std::string_view(&c, 1), Lighter(kScreen, 20));
        x += 8;
    }
}

void DrawLabelBand(Image& image) {
    SunkenWell(image, kLabelBand, Lighter(kFeltDeep, -3), 11);
}

// The name plate's capitals, 5 x 7, engraved-style: a pointed A and a V that narrows early, so
// the two never read as U or H at this size.
struct PlateLetter {
    char c;
    const char* rows;
};
constexpr PlateLetter kPlateLetters[] = {
    {'S', ".#### #.... #.... .###. ....# ....# ####."},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'V', "#...# #...# #...# .#.#. .#.#. ..#.. ..#.."},
    {'A', "..#.. .#.#. #...# #...# ##### #...# #...#"},
    {'N', "#...# ##..# ##..# #.#.# #..## #..## #...#"},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
};

void PlateLetterAt(Image& image, int32_t left, int32_t top, char c, Bgr colour) {
    for (const PlateLetter& letter : kPlateLetters) {
        if (letter.c != c) continue;
        int32_t x = 0;
        int32_t y = 0;
        for (const char* p = letter.rows; *p != '\0'; ++p) {
            if (*p == ' ') {
                x = 0;
                ++y;
                continue;
            }
            if (*p == '#') image.Set(left + x, top + y, colour);
            ++x;
        }
    }
}

// "SOLVANE" in spaced brass capitals with a rule either side, between the band and the buttons.
void DrawNamePlate(Image& image) {
    constexpr std::string_view kName = "SOLVANE";
    constexpr int32_t kSpacing = 9;
    const int32_t width = static_cast<int32_t>(kName.size()) * kSpacing - 4;
    const int32_t left = (kSkinWidth - width) / 2;
    const int32_t top = kLabelBand.bottom + 3;
    int32_t x = left;
    for (const char c : kName) {
        PlateLetterAt(image, x + 1, top + 1, c, kEdgeDark);
        PlateLetterAt(image, x, top, c, kBrass);
        x += kSpacing;
    }
    Painter p(image);
    const int32_t rule = top + 3;
    p.FillRect({14, rule, left - 8, rule}, kBrassDim);
    p.FillRect({left + width + 7, rule, kSkinWidth - 15, rule}, kBrassDim);
    p.FillRect({14, rule + 1, left - 8, rule + 1}, kEdgeDark);
    p.FillRect({left + width + 7, rule + 1, kSkinWidth - 15, rule + 1}, kEdgeDark);
}

void DrawButtonPanel(Image& image) {
    Painter p(image);
    // The panel's top edge is the top of a collapsed window.
    p.FillRect({2, kButtonPanelTop, kSkinWidth - 3, kButtonPanelTop}, Lighter(kFelt, 22));
    const Rect well{kShowHintPlace.x - 3, kShowHintPlace.y - 3, kCollapsePlace.x + kButtonWidth + 2,
                    kCollapsePlace.y + kButtonHeight + 2};
    SunkenWell(image, well, Lighter(kFeltDeep, 2), 12);
}

void DrawStatusLine(Image& image) {
    SunkenWell(image, kStatusLine, Lighter(kScreen, -2), 13);
    Painter p(image);
    p.FillRect({kStatusDivider, kStatusLine.top + 3, kStatusDivider, kStatusLine.bottom - 3},
               kEdgeDark);
    p.FillRect(
        {kStatusDivider + 1, kStatusLine.top + 3, kStatusDivider + 1, kStatusLine.bottom - 3},
        Lighter(kScreen, 18));
}

}  // namespace

Image DrawSkinBackground() {
    Image image(kSkinWidth, kSkinHeight);
    PaintFelt(image, {0, 0, kSkinWidth - 1, kSkinHeight - 1}, kFelt, 10);
    Vignette(image);
    PaintBevel(image, {1, 1, kSkinWidth - 2, kSkinHeight - 2}, Lighter(kFelt, 30),
               Lighter(kFeltDeep, -6));
    Painter(image).FrameRect({0, 0, kSkinWidth - 1, kSkinHeight - 1}, kEdgeDark);
    DrawDisplay(image);
    DrawLabelBand(image);
    DrawNamePlate(image);
    DrawButtonPanel(image);
    DrawStatusLine(image);
    return image;
}

}  // namespace solvane::artgen
