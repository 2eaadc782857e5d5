#pragma once

#include "base/image.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// The browser window of a scene with its content as a browser drew it: the renderer's frame,
// tab strip, toolbar and site bar with the home icon, and the content picture in the content
// area, as PracticeTable.exe frames its game. A content picture smaller than the area leaves the
// rest black; a larger one is cut. The scene must pass ValidateScene; otherwise, or with an
// empty content picture, the result is empty.
Image FrameBrowserContent(const Scene& scene, const Image& content);

}  // namespace solvane::practice
