#pragma once

// Teaching Solvane the game's look, one picture at a time: the flow behind the teach window. The
// user shows a picture of the game, confirms or moves the anchor, ticks what the picture shows
// and types its cards; the session cuts templates and glyphs into the user's set with the same
// code as solvane-cli calibrate, says what the set still lacks and in which situation the game
// shows it, and reads the picture back with the set to prove it. No window: the teach window
// draws what this says.
//
// Reads, searches and cuts use the reader's process-wide state (the snapshot, the search state,
// the template cache, the glyph table) while they run: the program pauses its monitor while the
// teach window is open. UI thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/image.h"
#include "calibration/glyph_calibration.h"
#include "calibration/still_picture.h"
#include "engine/engine.h"
#include "engine/table_state.h"
#include "platform/resources.h"
#include "table/game_search_state.h"

namespace solvane {

// Where the user's set lives: a folder of <id>.bmp templates and a glyph file. Either may not
// exist yet; the session makes them when it first adds to the set.
struct TeachFiles {
    std::filesystem::path templateFolder;
    std::filesystem::path glyphFile;
};

// One place of the layout around the anchor, to outline on the picture.
struct TeachPlace {
    enum class Kind { Element, Card };
    Kind kind = Kind::Element;
    // An element: its TableElement slot, or kTableArtworkSlot for the table artwork. A card: its
    // place, 0 and 1 the hole cards, 2 to 6 the board.
    int32_t slot = 0;
    // An element: the template id whose picture the rectangle is (the place's first id). A card:
    // 0.
    int32_t templateId = 0;
    // "bet", "play-again", "table"; "card 0 (hole)", "card 4 (board)".
    std::string name;
    // Inclusive, picture coordinates: the template's picture, or a card's rank and suit boxes.
    Rect rect;
    // Nothing drawn there (nearly one colour, the test the cutter refuses a place by): the window
    // greys it.
    bool plain = true;
};

// One line of what AddToSet did, for the user to read.
struct TeachLine {
    enum class Kind {
        Cut,      // a new template or glyph written into the set
        Known,    // already in the set with this look
        Refused,  // not written, or removed again; the text says why
        Missing,  // shown on the picture, yet the set does not find it there
    };
    Kind kind = Kind::Cut;
    std::string text;
};

// One template the reader uses, or one glyph it reads, and whether the set has it.
struct TeachProgressItem {
    enum class Kind { Template, Glyph };
    Kind kind = Kind::Template;
    // Template: its id. Glyph: 0.
    int32_t templateId = 0;
    // Glyph: the rank (23456789tjqka) or suit (hcds) letter; 0 for a template.
    char character = 0;
    // A suit glyph: the hole cards' print (true) or the board's larger one (false). A rank is
    // read in boxes of one size in hand and on the board, and is one item.
    bool holeSize = false;
    // "166 bet", "rank t", "suit s (hole cards)", "suit s (board)".
    std::string name;
    bool seen = false;
    // For a missing one: the game situation that shows it, in plain words ("a dialog with Yes
    // and No", "a ten on the board"). Empty when seen.
    std::string situation;
};

// What the reader makes of the current picture with the user's set.
struct TeachCheck {
    bool areaFound = false;
    AnchorAt anchor;
    TableState state;
    // The seven places as read prints them: "ah 7d .. .. .. .. ..".
    std::string cards;
    Advice advice;
    // The reading shows what the user ticked and typed: every ticked element read and no other,
    // every typed card read as typed.
    bool agrees = false;
    // Where it does not agree, one line each: "bet ticked, not read", "card 2 (board): read 7h,
    // typed 7d"; "the set does not find the game on this picture" when no anchor was found.
    std::vector<std::string> differences;
};

class TeachSession {
  public:
    // builtIn: the program's own template resources, its sets of every built-in scale (the set
    // falls back to them, at the picture's scale, for ids it lacks, and finds the anchor with
    // them before it has its own). It must outlive the session.
    TeachSession(TeachFiles files, platform::Resources& builtIn);
    ~TeachSession();
    TeachSession(const TeachSession&) = delete;
    TeachSession& operator=(const TeachSession&) = delete;

    const TeachFiles& Files() const { return files_; }

    // Takes a picture of the game window drawn at the scale, searches its anchor with the current
    // set and takes that as the anchor (none when not found). Shown elements and cards are
    // cleared.
    void SetPicture(Image shot, const DisplayScale& scale);
    const Image& Picture() const { return picture_; }
    const DisplayScale& Scale() const { return scale_; }

    // What the current set's search found on the picture; none when nothing, or no picture.
    std::optional<AnchorAt> FoundAnchor() const { return found_; }
    // The anchor cuts and places are taken around: found, set or nudged.
    std::optional<AnchorAt> Anchor() const { return anchor_; }
    // Takes the point as the anchor of that kind (table: the centre of the table's anchor piece;
    // panel: the centre of the lobby panel's yellow bar). False, and nothing changed, when the
    // point lies outside the picture.
    bool SetAnchor(Point point, AnchorKind kind);
    // Moves the anchor by whole pixels; false, and nothing changed, when there is none or the
    // point would leave the picture.
    bool Nudge(int32_t dx, int32_t dy);

    // Every element place and card place of the layout around the anchor (action buttons in
    // one row when the row marker is ticked), each with whether it is plain. Empty without an
    // anchor. A panel anchor has no card places.
    std::vector<TeachPlace> Places() const;

    // What the picture shows: the ticked elements (slots of a TableState; the artwork is implied).
    void SetShown(const TableState& shown);
    const TableState& Shown() const { return shown_; }
    // The cards the picture shows, in read's order, ".." for an empty place.
    void SetCards(const CardLabels& cards);
    // The same typed as read prints them ("ah 7d .. .. .. .. .."); false with a message when
    // malformed, and nothing changed.
    bool SetCards(std::string_view text, std::string& error);
    const CardLabels& Cards() const { return cards_; }

    // Cuts the ticked elements' templates and the typed cards' glyphs into the set, with the
    // same code as solvane-cli calibrate: a known look is kept, a new look takes the next free
    // id or look, no file is ever replaced, and a cut that the reader would not find on its own
    // picture, or would find at more than one place, is refused. Then reads the picture back
    // with the set and reports every ticked element it does not find as a missing look. Empty
    // without a picture and anchor.
    std::vector<TeachLine> AddToSet();

    // Every template id the reader uses and every glyph it reads (13 ranks; 4 suits, each in the
    // hole cards' and the board's print, told apart by the hole suit box's height), seen or
    // missing, with the situation that shows each missing one. Read from the files, so it holds
    // across sessions. The site's home icon counts as seen: the built-in picture stays for it.
    std::vector<TeachProgressItem> Progress() const;

    // Reads the current picture with the user's set as the program would (anchor search,
    // elements, cards, the engine's advice) and compares it with what the user ticked and typed.
    TeachCheck Check();

  private:
    // The anchor the current set finds on the picture, a table's rather than the yellow bar on it.
    std::optional<AnchorAt> SearchAnchor();
    void CutTemplates(std::vector<TeachLine>& lines);
    void CutGlyphs(std::vector<TeachLine>& lines);
    void ReadBack(std::vector<TeachLine>& lines);

    TeachFiles files_;
    platform::Resources& builtIn_;
    Image picture_;
    DisplayScale scale_;
    std::optional<AnchorAt> found_;
    std::optional<AnchorAt> anchor_;
    TableState shown_;
    CardLabels cards_;
};

}  // namespace solvane
