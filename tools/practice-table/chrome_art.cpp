#include "tools/practice-table/scene_art.h"

namespace solvane::practice {

namespace {

constexpr Bgr kFrame = RgbColour(45, 45, 50);
constexpr Bgr kTabStrip = RgbColour(32, 33, 36);
constexpr Bgr kToolbar = RgbColour(53, 54, 58);
constexpr Bgr kAddressBox = RgbColour(32, 33, 36);
constexpr Bgr kChromeText = RgbColour(220, 220, 225);
constexpr Bgr kSiteBar = RgbColour(15, 30, 80);
constexpr Bgr kHouse = RgbColour(255, 255, 255);
constexpr Bgr kTile = RgbColour(20, 50, 150);
constexpr Bgr kTileFrame = RgbColour(90, 130, 230);
constexpr int32_t kTabStripHeight = 36;
constexpr int32_t kSiteBarHeight = 40;

void DrawWindowButtons(Painter& p, int32_t right) {
    const int32_t y = 17;
    p.Line({right - 100, y}, {right - 90, y}, kChromeText);
    p.FrameRect({right - 65, y - 5, right - 55, y + 5}, kChromeText);
    p.Line({right - 25, y - 5}, {right - 15, y + 5}, kChromeText);
    p.Line({right - 25, y + 5}, {right - 15, y - 5}, kChromeText);
}

void DrawToolbar(Painter& p, const Scene& scene, int32_t top, int32_t bottom) {
    p.FillRect({0, top, scene.windowWidth - 1, bottom}, kToolbar);
    const int32_t mid = (top + bottom) / 2;
    // Back, forward and reload.
    p.Line({20, mid}, {28, mid - 6}, kChromeText);
    p.Line({20, mid}, {28, mid + 6}, kChromeText);
    p.Line({20, mid}, {34, mid}, kChromeText);
    p.Line({58, mid}, {50, mid - 6}, kChromeText);
    p.Line({58, mid}, {50, mid + 6}, kChromeText);
    p.Line({44, mid}, {58, mid}, kChromeText);
    p.FrameRect({72, mid - 6, 84, mid + 6}, kChromeText);
    const Rect address{100, mid - 11, scene.windowWidth - 60, mid + 11};
    if (address.right > address.left + 40) {
        p.FillRoundedRect(address, 6, kAddressBox);
        p.SetClip({address.left, address.top, address.right - 8, address.bottom});
        p.Text(address.left + 14, mid - 4, "https://www.pogo.com/games/no-limit", kChromeText);
        p.SetClip({0, 0, scene.windowWidth - 1, scene.windowHeight - 1});
    }
}

// The house on a tile framed in a lighter blue, with siding on its walls: any shifted copy
// of the icon differs in many pixels, so the reader's tolerant search lands on the icon itself.
void DrawHouse(Painter& p, Point corner) {
    const PieceScope piece(p, corner);
    const Rect tile{corner.x, corner.y, corner.x + 22, corner.y + 22};
    p.FillRect(tile, kTileFrame);
    p.FillRect({tile.left + 1, tile.top + 1, tile.right - 1, tile.bottom - 1}, kTile);
    const int32_t cx = corner.x + 11;
    for (int32_t row = 0; row <= 8; ++row) {
        p.FillRect({cx - row - 1, corner.y + 3 + row, cx + row + 1, corner.y + 3 + row}, kHouse);
    }
    p.FillRect({corner.x + 15, corner.y + 4, corner.x + 16, corner.y + 7}, kHouse);
    for (int32_t y = corner.y + 12; y <= corner.y + 19; ++y) {
        const Bgr colour = (y - corner.y) % 2 == 0 ? kHouse : kTile;
        p.FillRect({corner.x + 4, y, corner.x + 18, y}, colour);
    }
    p.FillRect({corner.x + 9, corner.y + 14, corner.x + 12, corner.y + 19}, kHouse);
}

}  // namespace

Point HomeIconCorner(const Scene& scene) {
    if (!scene.scale.IsUnit()) return ChromeMapping(scene).Map(HomeIconCorner(PageScene(scene)));
    return {scene.windowWidth - 40, scene.contentOrigin.y - 31};
}

void DrawBrowserChrome(Painter& p, const Scene& scene) {
    const int32_t w = scene.windowWidth;
    p.FillRect({0, 0, w - 1, scene.windowHeight - 1}, kFrame);
    p.FillRect({0, 0, w - 1, kTabStripHeight - 1}, kTabStrip);
    p.FillRoundedRect({8, 7, 248, kTabStripHeight + 3}, 5, kToolbar);
    p.SetClip({8, 0, 232, kTabStripHeight});
    p.Text(22, 15, "Poker - Pogo.com", kChromeText);
    p.SetClip({0, 0, w - 1, scene.windowHeight - 1});
    DrawWindowButtons(p, w - 1);
    const int32_t siteTop = scene.contentOrigin.y - kSiteBarHeight;
    DrawToolbar(p, scene, kTabStripHeight, siteTop - 1);
    p.FillRect({0, siteTop, w - 1, scene.contentOrigin.y - 1}, kSiteBar);
    p.Text(20, siteTop + 13, "pogo", kHouse, 2);
    p.Text(80, siteTop + 17, "Games  Clubs  Badges  Help", RgbColour(170, 185, 230));
    DrawHouse(p, HomeIconCorner(scene));
}

}  // namespace solvane::practice
