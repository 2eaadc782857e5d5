#pragma once

#include <string>
#include <vector>

#include "base/image.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/template_cuts.h"

namespace solvane::practice {

// Every way the reader itself, shown the picture of this scene as a browser window on the
// simulated desktop and searching with these templates, disagrees with what is drawn: the home
// icon or the anchor missed, found in the wrong place or where there is none, in any region a
// search pass looks at; an element missed, found where it is not drawn or clicked elsewhere; a
// card read wrongly. Empty when all is well. The reader's process-wide state is left as the
// reads leave it; the settings are put back.
std::vector<std::string> FindabilityProblems(const Scene& scene, const Image& picture,
                                             const TemplateSet& templates);

}  // namespace solvane::practice
