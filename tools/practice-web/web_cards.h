#pragma once

#include <string>

#include "tools/practice-table/scene.h"

namespace solvane::practice {

// The seven card places of a table scene in the web look: white cards with the rank and the
// suit as text in real fonts, printed in the game's two inks so that the reader's ink keys
// apply, each inside the glyph boxes the reader cuts. In page pixels: the scene is drawn at 100 %.
std::string WebCards(const Scene& scene);

// The style rules the card markup uses.
std::string_view WebCardStyle();

}  // namespace solvane::practice
