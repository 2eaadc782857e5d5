#include "table/play_flags.h"

namespace solvane {

bool autoPlayOn = false;
bool playHintMode = false;

}  // namespace solvane
