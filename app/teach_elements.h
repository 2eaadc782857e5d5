#pragma once

// The elements the teach window offers to tick, in the order of its boxes, and the state the
// ticks stand for; and the card choices of its card lists.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/table_state.h"

namespace solvane {

struct TeachElement {
    std::string_view name;   // as calibrate takes it: "bet", "play-again"
    std::string_view label;  // as the window shows it: "Bet", "Play Again"
    // Its slot of a TableState; -1 for the table artwork, which every table shows.
    int32_t slot;
};

inline constexpr std::array<TeachElement, 12> kTeachElements = {{
    {"table", "Table artwork", -1},
    {"ok", "OK", OkButton},
    {"yes", "Yes", YesButton},
    {"no", "No", NoButton},
    {"play-again", "Play Again", PlayAgainButton},
    {"start-game", "Start Game", StartGameButton},
    {"yellow", "Yellow button", YellowButton},
    {"bet", "Bet", BetButton},
    {"call", "Call", CallButton},
    {"check", "Check", CheckButton},
    {"fold", "Fold", FoldButton},
    {"row", "Buttons in one row", RowLayoutMarker},
}};

// The state of the ticked boxes (one flag per element of kTeachElements; the artwork's is
// ignored).
TableState ShownFromTicks(const std::array<bool, kTeachElements.size()>& ticks);

// The choices of a card list: ".." (no card), then every card as read prints it, rank by rank
// from 2 to the ace, suits h c d s.
std::vector<std::string> CardChoices();

}  // namespace solvane
