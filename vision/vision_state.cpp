#include "vision/vision_state.h"

namespace solvane {

int32_t MatchTolerance = 0;
Image SnapshotBitmap;

}  // namespace solvane
