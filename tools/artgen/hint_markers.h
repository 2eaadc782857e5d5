#pragma once

#include "base/image.h"

namespace solvane::artgen {

// The hint display's markers, on pure white, which is left out when they are drawn.
// 23 x 23: the red gem, centred on pixel (12, 12).
Image DrawGemMarker();
// 20 x 20: a red square frame, white inside.
Image DrawFrameMarker();

}  // namespace solvane::artgen
