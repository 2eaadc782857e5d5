#pragma once

// Pictures of table elements cut from the game's screen, one per TableElement slot, for the
// hint display. An empty image is a slot not seen yet (or released before a read).

#include <array>

#include "base/image.h"
#include "engine/table_state.h"

namespace solvane {

using ElementImageSet = std::array<Image, kTableStateLength>;

// Process-wide; kept for the life of the process. UI thread only.
extern ElementImageSet ElementImages;

}  // namespace solvane
