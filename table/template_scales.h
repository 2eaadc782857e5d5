#pragma once

// The display scales the built-in template pictures come at, and where each scale's pictures
// live among the program's bitmaps. A reading at another scale takes the nearest set, resampled.

#include <array>
#include <cstdint>

#include "base/display_scale.h"

namespace solvane {

inline constexpr std::array<int32_t, 5> kBuiltInTemplatePercents{100, 125, 150, 175, 200};

// The bitmap id of a template at a built-in scale: the template's own id at 100 %, the id plus
// 1000 times the scale's place in kBuiltInTemplatePercents at the others (1157 is 157 at 125 %).
// The id itself for a percent that has no built-in set.
int32_t ScaledTemplateId(int32_t id, int32_t percent);

// The built-in scale nearest to this one; the smaller of two equally near.
int32_t NearestBuiltInPercent(const DisplayScale& scale);

}  // namespace solvane
