#pragma once

#include <cstdint>
#include <optional>

#include "base/image.h"

namespace solvane::artgen {

// The red gem of the hint marker and the program icon: an octagonal cut seen from above, lit
// from the top left, with a dark girdle line. dx and dy are a point's offset from the centre,
// radius the distance from the centre to a flat side and outline the girdle's width, all in the
// same units. Nothing outside the gem. No colour of the gem is pure white, so it can stand on a
// white transparent ground.
std::optional<Bgr> RubyColour(int32_t dx, int32_t dy, int32_t radius, int32_t outline);

}  // namespace solvane::artgen
