#include "app/win32/program_options.h"

namespace solvane {

bool RunProgramOptions(HWND, HICON, HICON) {
    return false;
}

}  // namespace solvane
