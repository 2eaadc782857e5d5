#pragma once

#include "base/image.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// The picture of the whole browser window a scene describes, outer frame included, as a screen
// capture of the window would show it, with the scene's noise applied. The scene must pass
// ValidateScene; an invalid scene gives the empty image.
Image RenderScene(const Scene& scene);

// The same picture without noise: what the templates are cut from.
Image RenderCleanScene(const Scene& scene);

// RenderScene into `picture`, whose pixel buffer is reused when it has the scene's size: a caller
// that draws scene after scene saves allocating and clearing a new window picture each time.
void RenderScene(const Scene& scene, Image& picture);

}  // namespace solvane::practice
