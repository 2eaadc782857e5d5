#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "engine/table_state.h"
#include "tools/practice-table/page_to_screen.h"

namespace solvane::practice {

// What the window shows: the game table, the end-of-game panel (no table, the yellow button as
// the anchor), or no game at all.
enum class SceneKind { Table, Panel, NoGame };
// The two windows without a game.
enum class NoGameView { Desktop, Document };
// Bet comes in two colourings (templates 173/174 and 175/176).
enum class BetColouring { Teal, Brown };
// Call comes in two styles (template 171 on brown, 172 on light brown).
enum class CallStyle { Brown, LightBrown };
// The yellow button's three shades, found by templates 996, 997 and 998.
enum class YellowShade { Gold, Pale, Lemon };
// The row marker's two shades (templates 177 and 178).
enum class MarkerShade { Cream, Dark };
// The look of the whole game: classic is what the built-in templates and glyphs are cut from;
// dusk has the same layout in other colours, other button art and another card font, as a game
// on a user's screen may look.
enum class Skin { Classic, Dusk };

// One card place as printed: rank and suit letters, '.' for an empty place.
struct CardFace {
    char rank = '.';
    char suit = '.';
    bool Empty() const { return rank == '.' || suit == '.'; }
    friend bool operator==(const CardFace&, const CardFace&) = default;
};
using CardFaces = std::array<CardFace, kTableCardCount>;

// Everything the renderer needs to draw one browser window. Elements are listed as a
// TableState-shaped string; an element at RowLayoutMarker means the single-row arrangement.
struct Scene {
    SceneKind kind = SceneKind::Table;
    NoGameView noGameView = NoGameView::Desktop;
    int32_t windowWidth = 864;
    int32_t windowHeight = 720;
    Point contentOrigin{8, 112};
    TableState shown = TableState(kTableStateLength, '.');
    bool hide157 = false;
    BetColouring betColouring = BetColouring::Teal;
    bool betHighlighted = false;
    CallStyle callStyle = CallStyle::Brown;
    bool checkHighlighted = false;
    bool foldHighlighted = false;
    YellowShade yellowShade = YellowShade::Gold;
    MarkerShade markerShade = MarkerShade::Cream;
    CardFaces cards{};
    int32_t noise = 0;
    uint32_t noiseSeed = 0;
    // Which opponents sit at the table, for the picture only.
    int32_t opponents = 3;
    Skin skin = Skin::Classic;
    // The display scale the browser draws the page at; the window and everything in it grow.
    DisplayScale scale;
};

// The browser frame around the content: left, right and bottom borders.
inline constexpr int32_t kFrameWidth = 8;
// The game is drawn for a content area of this size; larger content centres it.
inline constexpr int32_t kGameWidth = 848;
inline constexpr int32_t kGameHeight = 600;
// Where the anchors sit in the game's own coordinates.
inline constexpr Point kTableAnchorInGame{600, 260};
inline constexpr Point kPanelAnchorInGame{560, 300};
// The yellow button's bar centre relative to the table anchor when a table shows it.
inline constexpr Point kYellowOnTableOffset{60, -40};

// Every place below is in the window's screen pixels: at a display scale the places of the page
// (PageScene) through the page's mapping.

// The window at 100 %, the page the art is drawn on: the window's size divided by the scale,
// rounded up so that the drawing covers the whole window. The scene itself at 100 %.
Scene PageScene(const Scene& scene);
// How the page's game lands on the screen: the game's anchor (or the game's origin without one)
// at the scale of its own place, everything else at scaled offsets from it, as the reader
// expects them.
PageToScreen GameMapping(const Scene& scene);
// How the browser's own bars land on the screen: scaled from the window's corner.
PageToScreen ChromeMapping(const Scene& scene);
// A scene drawn for 100 % shown at a scale: its window grows by the scale, its page stays.
Scene ScaledScene(Scene scene, const DisplayScale& scale);

// The content area in window coordinates (inclusive).
Rect ContentRect(const Scene& scene);
// Top-left corner of the game inside the window.
Point GameOrigin(const Scene& scene);
// The anchor the reader should find, in window coordinates; none for a window without a game.
std::optional<Point> SceneAnchor(const Scene& scene);
// The anchor the table artwork is drawn around (table scenes).
Point TableAnchor(const Scene& scene);
// Centre of the yellow bar: the panel anchor, or on a table the button's bar.
Point YellowBarCentre(const Scene& scene);

// The skin of a name ("classic", "dusk"), and the name of a skin.
std::optional<Skin> SkinNamed(std::string_view name);
std::string_view SkinName(Skin skin);

bool Shows(const Scene& scene, int32_t slot);
bool IsSingleRow(const Scene& scene);
// The TableState of what is drawn: "X" for every element on the picture.
TableState ShownState(const Scene& scene);

// Why the scene cannot be drawn as asked (an element the kind does not allow, two elements
// in one place, a content area too small for the game, a bad card), or empty when it can.
std::string ValidateScene(const Scene& scene);

}  // namespace solvane::practice
