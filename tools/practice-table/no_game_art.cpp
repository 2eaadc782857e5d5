#include "tools/practice-table/scene_art.h"

#include <array>
#include <string_view>

namespace solvane::practice {

namespace {

constexpr Bgr kTitleBar = RgbColour(240, 240, 240);
constexpr Bgr kTitleText = RgbColour(30, 30, 30);
constexpr Bgr kPage = RgbColour(255, 255, 255);
constexpr Bgr kBodyText = RgbColour(40, 40, 48);

void DrawDesktop(Painter& p, const Scene& scene) {
    const int32_t w = scene.windowWidth;
    const int32_t h = scene.windowHeight;
    p.FillVerticalGradient({0, 0, w - 1, h - 1}, RgbColour(36, 90, 160), RgbColour(110, 60, 140));
    constexpr std::array<std::string_view, 5> kIcons{"Recycle Bin", "Documents", "Photos", "Music",
                                                     "Notes.txt"};
    for (size_t i = 0; i < kIcons.size(); ++i) {
        const int32_t top = 20 + static_cast<int32_t>(i) * 80;
        if (top + 60 > h) break;
        p.FillRoundedRect({28, top, 68, top + 36}, 4, RgbColour(230, 200, 120));
        p.FillRect({32, top + 8, 64, top + 32}, RgbColour(250, 226, 150));
        p.Text(48 - static_cast<int32_t>(kIcons[i].size()) * 3, top + 44, kIcons[i],
               RgbColour(255, 255, 255));
    }
    p.FillRect({0, h - 40, w - 1, h - 1}, RgbColour(24, 28, 40));
    p.FillRect({8, h - 32, 40, h - 8}, RgbColour(70, 130, 220));
    p.Text(w - 50, h - 24, "10:42", RgbColour(230, 230, 230));
}

void DrawDocument(Painter& p, const Scene& scene) {
    const int32_t w = scene.windowWidth;
    const int32_t h = scene.windowHeight;
    p.FillRect({0, 0, w - 1, h - 1}, RgbColour(200, 200, 205));
    p.FillRect({0, 0, w - 1, 30}, kTitleBar);
    p.Text(12, 11, "Report.txt - Notes", kTitleText);
    p.Text(w - 40, 11, "- x", kTitleText);
    p.FillRect({0, 31, w - 1, 54}, RgbColour(250, 250, 250));
    p.Text(12, 39, "File  Edit  Format  View  Help", kTitleText);
    const Rect page{8, 56, w - 9, h - 9};
    p.FillRect(page, kPage);
    constexpr std::array<std::string_view, 6> kLines{
        "Quarterly report, second draft.",
        "Sales rose in the north; the south held steady.",
        "Open questions: shipping costs, the new warehouse.",
        "",
        "Next meeting: Tuesday 10:00, room 4.",
        "Bring the figures for March and April.",
    };
    p.SetClip(page);
    int32_t y = page.top + 12;
    for (int32_t repeat = 0; y + 9 < page.bottom; ++repeat) {
        for (std::string_view line : kLines) {
            if (y + 9 >= page.bottom) break;
            p.Text(page.left + 12, y, line, kBodyText);
            y += 16;
        }
        y += 8 * (repeat % 2);
    }
}

}  // namespace

void DrawNoGameWindow(Painter& p, const Scene& scene) {
    if (scene.noGameView == NoGameView::Desktop) {
        DrawDesktop(p, scene);
    } else {
        DrawDocument(p, scene);
    }
}

}  // namespace solvane::practice
