#include "tools/artgen/skin_buttons.h"

#include <array>

#include "app/resource.h"
#include "tools/artgen/caption_font.h"
#include "tools/artgen/skin_layout.h"
#include "tools/artgen/surfaces.h"
#include "tools/practice-table/painter.h"

namespace solvane::artgen {

namespace {

using practice::RgbColour;

constexpr ButtonState kNormal = ButtonState::Normal;
constexpr ButtonState kHover = ButtonState::Hover;
constexpr ButtonState kPressed = ButtonState::Pressed;
constexpr ButtonState kDisabled = ButtonState::Disabled;

constexpr std::array<ButtonPicture, 24> kPictures = {{
    {IDB_COLLAPSE, "Collapse", kNormal, kCollapsePlace},
    {IDB_COLLAPSE_HOVER, "Collapse", kHover, kCollapsePlace},
    {IDB_COLLAPSE_PRESSED, "Collapse", kPressed, kCollapsePlace},
    {IDB_COLLAPSE_DISABLED, "Collapse", kDisabled, kCollapsePlace},
    {IDB_EXPAND, "Expand", kNormal, kCollapsePlace},
    {IDB_EXPAND_HOVER, "Expand", kHover, kCollapsePlace},
    {IDB_EXPAND_PRESSED, "Expand", kPressed, kCollapsePlace},
    {IDB_EXPAND_DISABLED, "Expand", kDisabled, kCollapsePlace},
    {IDB_PLAY_HINT, "Play Hint", kNormal, kPlayHintPlace},
    {IDB_PLAY_HINT_HOVER, "Play Hint", kHover, kPlayHintPlace},
    {IDB_PLAY_HINT_PRESSED, "Play Hint", kPressed, kPlayHintPlace},
    {IDB_PLAY_HINT_DISABLED, "Play Hint", kDisabled, kPlayHintPlace},
    {IDB_SHOW_HINT, "Show Hint", kNormal, kShowHintPlace},
    {IDB_SHOW_HINT_HOVER, "Show Hint", kHover, kShowHintPlace},
    {IDB_SHOW_HINT_PRESSED, "Show Hint", kPressed, kShowHintPlace},
    {IDB_SHOW_HINT_DISABLED, "Show Hint", kDisabled, kShowHintPlace},
    {IDB_AUTOPLAY, "AutoPlay", kNormal, kAutoPlayPlace},
    {IDB_AUTOPLAY_HOVER, "AutoPlay", kHover, kAutoPlayPlace},
    {IDB_AUTOPLAY_PRESSED, "AutoPlay", kPressed, kAutoPlayPlace},
    {IDB_AUTOPLAY_DISABLED, "AutoPlay", kDisabled, kAutoPlayPlace},
    {IDB_STOP, "Stop", kNormal, kAutoPlayPlace},
    {IDB_STOP_HOVER, "Stop", kHover, kAutoPlayPlace},
    {IDB_STOP_PRESSED, "Stop", kPressed, kAutoPlayPlace},
    {IDB_STOP_DISABLED, "Stop", kDisabled, kAutoPlayPlace},
}};

struct PlateLook {
    Bgr top;
    Bgr bottom;
    Bgr rim;
    Bgr ink;
    bool sunk;
};

PlateLook LookOf(const ButtonPicture& picture) {
    // Stop is the one caption in red: it ends what the user started.
    const bool stop = picture.caption == "Stop";
    switch (picture.state) {
        case ButtonState::Hover:
            return {RgbColour(232, 184, 118), RgbColour(178, 120, 64), RgbColour(96, 58, 18),
                    stop ? RgbColour(128, 14, 8) : RgbColour(58, 30, 8), false};
        case ButtonState::Pressed:
            return {RgbColour(124, 78, 38), RgbColour(156, 102, 54), RgbColour(40, 22, 6),
                    stop ? RgbColour(96, 8, 4) : RgbColour(40, 20, 4), true};
        case ButtonState::Disabled:
            return {RgbColour(178, 178, 178), RgbColour(136, 136, 136), RgbColour(70, 70, 70),
                    RgbColour(104, 104, 104), false};
        case ButtonState::Normal:
            break;
    }
    return {RgbColour(204, 150, 88), RgbColour(146, 92, 46), RgbColour(52, 28, 8),
            stop ? RgbColour(118, 12, 6) : RgbColour(62, 34, 12), false};
}

// The plate's corners are cut on the diagonal, two pixels each way.
bool InPlate(int32_t x, int32_t y, int32_t inset) {
    const int32_t left = inset;
    const int32_t top = inset;
    const int32_t right = kButtonWidth - 1 - inset;
    const int32_t bottom = kButtonHeight - 1 - inset;
    if (x < left || x > right || y < top || y > bottom) return false;
    const int32_t dx = x - left < right - x ? x - left : right - x;
    const int32_t dy = y - top < bottom - y ? y - top : bottom - y;
    return dx + dy >= 2 - inset;
}

void DrawPlate(Image& image, const PlateLook& look, uint32_t seed) {
    Image wood(kButtonWidth, kButtonHeight);
    PaintWood(wood, {0, 0, kButtonWidth - 1, kButtonHeight - 1}, look.top, look.bottom, seed);
    const Bgr light = Lighter(look.top, 34);
    const Bgr dark = Lighter(look.bottom, -34);
    for (int32_t y = 0; y < kButtonHeight; ++y) {
        for (int32_t x = 0; x < kButtonWidth; ++x) {
            if (!InPlate(x, y, 0)) continue;
            if (!InPlate(x, y, 1)) {
                image.Set(x, y, look.rim);
                continue;
            }
            Bgr c = wood.At(x, y);
            // The bevel: the first ring inside the rim, lit from the top left (or the other way
            // round when the plate is pressed into the panel).
            if (!InPlate(x, y, 2)) {
                const bool litSide = (y <= 1 || x <= 1) && !(y >= kButtonHeight - 2);
                c = litSide != look.sunk ? light : dark;
            }
            image.Set(x, y, c);
        }
    }
}

// Dark letters pressed into the wood: each stroke has a light edge just below it.
void DrawLettering(Image& image, const ButtonPicture& picture, const PlateLook& look) {
    const CaptionMask caption = SetCaption(picture.caption);
    const int32_t shift = look.sunk ? 1 : 0;
    const int32_t left = (kButtonWidth - caption.width) / 2 + shift;
    const int32_t top = (kButtonHeight - kCaptionCapHeight) / 2 + shift;
    const int32_t edgeLift = picture.state == ButtonState::Disabled ? 44 : 40;
    for (int32_t y = 0; y <= kCaptionHeight; ++y) {
        for (int32_t x = 0; x < caption.width; ++x) {
            const int32_t px = left + x;
            const int32_t py = top + y;
            if (!image.Contains(px, py)) continue;
            if (caption.At(x, y)) {
                image.Set(px, py, look.ink);
            } else if (caption.At(x, y - 1)) {
                image.Set(px, py, Lighter(image.At(px, py), edgeLift));
            }
        }
    }
}

}  // namespace

std::span<const ButtonPicture> ButtonPictures() {
    return kPictures;
}

Image DrawButton(const Image& background, const ButtonPicture& picture) {
    Image image(kButtonWidth, kButtonHeight);
    for (int32_t y = 0; y < kButtonHeight; ++y) {
        for (int32_t x = 0; x < kButtonWidth; ++x) {
            image.Set(x, y, background.AtOrBlack(picture.place.x + x, picture.place.y + y));
        }
    }
    const PlateLook look = LookOf(picture);
    // Every state of a button shows the same plank.
    DrawPlate(image, look, static_cast<uint32_t>(picture.place.x * 31 + picture.place.y));
    DrawLettering(image, picture, look);
    return image;
}

}  // namespace solvane::artgen
