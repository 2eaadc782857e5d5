#pragma once

#include <string>
#include <string_view>

#include "tools/practice-table/scene.h"

namespace solvane::practice {

// The game's controls in the web look, at the renderer's element places: the action buttons
// and the row marker, the dialog with its buttons, and the yellow button. Every colouring and
// highlight of the scene is a look of its own, so calibration meets as many looks as the reader
// has templates for each element.
std::string WebActionButtons(const Scene& scene);
std::string WebDialog(const Scene& scene);
std::string WebYellowButton(const Scene& scene);

// The style rules the control markup uses.
std::string_view WebControlStyle();

}  // namespace solvane::practice
