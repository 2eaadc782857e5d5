#pragma once

// The whole pixel layer in one include: captures, bitmap files and checksums, template and
// colour searches, window searches and their process-wide state.

#include "base/bmp_file.h"
#include "base/image.h"
#include "vision/bitmap_checksum.h"
#include "vision/bitmaps.h"
#include "vision/capture.h"
#include "vision/color_search.h"
#include "vision/template_search.h"
#include "vision/vision_state.h"
#include "vision/window_search.h"
