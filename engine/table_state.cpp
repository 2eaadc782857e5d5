#include "engine/table_state.h"

#include <stdexcept>

namespace solvane {

TableState BlankTableState;
TableState LastTableState;
CardList TableCards;

void BuildBlankTableState() {
    BlankTableState.clear();
    for (int i = 0; i < kTableStateLength; ++i) BlankTableState += '.';
}

char TableStateAt(const TableState& state, int pos) {
    if (pos < 0 || static_cast<size_t>(pos) > state.size()) {
        throw std::invalid_argument("TableState position " + std::to_string(pos) +
                                    " is beyond a string of length " +
                                    std::to_string(state.size()));
    }
    return state.c_str()[pos];
}

}  // namespace solvane
