#include "platform/win32/win32_drawing.h"

#include "platform/win32/windows_api.h"

#include <vector>

#include "platform/win32/gdi_handles.h"

namespace solvane::platform::win32 {

void Win32Drawing::DrawPolyline(WindowHandle window, std::span<const Point> points,
                                ColorRef colour) {
    if (points.size() < 2) return;
    const HWND hwnd = ToHwnd(window);
    const bool screen = hwnd == GetDesktopWindow();
    if (!screen && !IsWindow(hwnd)) return;
    const WindowDc dc = screen ? WindowDc::OfScreen() : WindowDc::OfWholeWindow(hwnd);
    if (!dc) return;
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    if (!pen) return;
    const SelectedObject selected(dc.Get(), pen.Get());
    std::vector<POINT> line;
    line.reserve(points.size());
    for (const Point p : points) line.push_back({p.x, p.y});
    Polyline(dc.Get(), line.data(), static_cast<int>(line.size()));
}

}  // namespace solvane::platform::win32
