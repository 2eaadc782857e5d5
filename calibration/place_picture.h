#pragma once

// The picture at a template's place on a shot, and whether anything is drawn there: the cutter
// refuses a plain place, and the teach window greys it.

#include <cstdint>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/image.h"

namespace solvane {

// The detectors' tolerance: pictures this close are one look to the reader.
inline constexpr int32_t kSameLookTolerance = 25;

// Each of blue, green and red within the tolerance.
bool SameColour(Bgr a, Bgr b);

// Every pixel of a and b within the tolerance of each other; false for pictures of unlike size.
bool SameLook(const Image& a, const Image& b);

// Nearly one colour: fewer than 2 percent of the pixels stand apart from the main colour. Such a
// place shows background, not an element. An empty picture is plain.
bool IsPlainPicture(const Image& picture);

// The picture of the template at its place (its centre there, its size from the template table
// at the scale), or empty when the place leaves the shot.
Image CutPlacePicture(const Image& shot, int32_t id, Point centre, const DisplayScale& scale);

// Whether anything is drawn in an inclusive rectangle of the shot (clipped to it).
bool IsPlainArea(const Image& shot, const Rect& area);

}  // namespace solvane
