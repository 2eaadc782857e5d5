#pragma once

#include "base/image.h"

namespace solvane::artgen {

// The main window's background (kSkinWidth x kSkinHeight): dark teal felt with the recessed
// hint display, the label band, the name plate, the buttons' well and the status line at the
// places of skin_layout.h.
Image DrawSkinBackground();

}  // namespace solvane::artgen
