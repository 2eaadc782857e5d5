#include "table/game_search_state.h"

namespace solvane {

GameSearchState GameSearch;

void ResetGameSearch() {
    GameSearch = GameSearchState{};
}

}  // namespace solvane
