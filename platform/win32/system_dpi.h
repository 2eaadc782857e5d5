#pragma once

#include <cstdint>

namespace solvane::platform::win32 {

// The system's dots per inch, as a system-DPI-aware program sees them (96 at 100 %); 96 when the
// screen cannot be asked.
int32_t SystemDpi();

}  // namespace solvane::platform::win32
