#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/rgba_image.h"

namespace solvane::artgen {

// The program's icon at one size (16, 32 or 48): the red gem on a rounded tile of teal felt
// with a brass rim.
RgbaImage DrawProgramIcon(int32_t side);
// Every size the program's icon file holds, smallest first.
std::vector<RgbaImage> ProgramIconImages();

// 16 x 16 pictures for the options dialog's sound buttons.
RgbaImage DrawPlayTriangleIcon();
RgbaImage DrawOpenFolderIcon();

}  // namespace solvane::artgen
