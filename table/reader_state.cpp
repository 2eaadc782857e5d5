#include "table/reader_state.h"

#include "engine/engine.h"
#include "engine/table_state.h"
#include "table/element_images.h"
#include "table/game_search_state.h"
#include "vision/vision_state.h"

namespace solvane {

void ResetReaderState() {
    ResetGameSearch();
    BuildBlankTableState();
    LastTableState.clear();
    TableCards.clear();
    ElementImages = ElementImageSet{};
    SnapshotBitmap = Image{};
    MatchTolerance = 0;
    Engine::ResetClickPoint();
}

}  // namespace solvane
