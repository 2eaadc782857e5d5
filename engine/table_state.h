#pragma once

#include <cstdint>
#include <string>

#include "engine/card.h"

namespace solvane {

// One character per table element: 'X' shown at this look, '.' otherwise. Always 26 long
// when it comes from a table read.
using TableState = std::string;

// The slot numbering shared by TableState positions, element rectangles, element images and
// click codes. Unnamed slots (0..12, 23, 25) are always '.'.
enum TableElement : int32_t {
    OkButton = 13,
    NoButton = 14,
    PlayAgainButton = 15,
    YesButton = 16,
    StartGameButton = 17,
    YellowButton = 18,
    BetButton = 19,
    CallButton = 20,
    CheckButton = 21,
    FoldButton = 22,
    RowLayoutMarker = 24,
};

inline constexpr int kTableStateLength = 26;
// In a click list, 25 stands for the engine's published point rather than a screen element.
inline constexpr int32_t kEngineClickPointCode = 25;
inline constexpr int kTableCardCount = 7;

// Process-wide table-reading results; they live for the whole run.
// BlankTableState is empty until BuildBlankTableState runs at start-up.
extern TableState BlankTableState;
extern TableState LastTableState;
// Empty, or exactly seven cards: two hole cards, then the board in dealing order.
extern CardList TableCards;

// Fills BlankTableState with 26 '.' (appended one at a time, from empty).
void BuildBlankTableState();

// The character at pos. The terminator position (pos == size) reads as '\0'; anything beyond
// raises std::invalid_argument, the engine's one raised error.
char TableStateAt(const TableState& state, int pos);

// True when pos holds 'X'; raises as TableStateAt.
inline bool IsShown(const TableState& state, int pos) {
    return TableStateAt(state, pos) == 'X';
}

}  // namespace solvane
