#include "platform/win32/system_dpi.h"

#include "platform/win32/gdi_handles.h"

namespace solvane::platform::win32 {

int32_t SystemDpi() {
    constexpr int32_t kUnitDpi = 96;
    const WindowDc screen = WindowDc::OfScreen();
    if (!screen) return kUnitDpi;
    const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    return dpi > 0 ? dpi : kUnitDpi;
}

}  // namespace solvane::platform::win32
