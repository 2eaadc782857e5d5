#pragma once

// The teach window's steps that need more than a click, as one line of text: what automation
// (solvane-cli remote teach do "...") and tests send the window, and what the window does with
// the same handlers as the mouse and keyboard.
//
//   open PATH               a saved BMP picture
//   anchor X Y [table|panel] the anchor at picture pixel X, Y (the kind chosen now when omitted)
//   nudge DX DY             the anchor moved by whole pixels
//   cards C0 C1 ... C6      the cards as read prints them, ".." for an empty place
//   shows NAMES             what the picture shows: element names or a 26-character state
//   zoom N                  0 fits the picture, 1 to 8 enlarges it

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "engine/table_state.h"
#include "table/game_search_state.h"

namespace solvane {

struct TeachCommand {
    enum class Verb { Open, Anchor, Nudge, Cards, Shows, Zoom };
    Verb verb = Verb::Open;
    // Open: the path; Cards: the cards' text.
    std::string text;
    // Anchor: the point; Nudge: the move.
    Point point;
    std::optional<AnchorKind> kind;
    // Shows: the elements (the artwork is implied).
    TableState shown;
    // Zoom: the factor.
    int32_t zoom = 0;
};

// The command of one line; none, with a message, for an unknown verb or malformed arguments.
std::optional<TeachCommand> ParseTeachCommand(std::string_view line, std::string& error);

}  // namespace solvane
