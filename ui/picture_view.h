#pragma once

// A control that shows a picture scaled to fit, or enlarged by a whole factor with scroll bars
// for detail, with outlined rectangles and a cross-hair marker over it. It tells its owner where
// on the picture the user clicked and which arrow key was pressed while it had the focus; all
// points are picture pixels.

#include "platform/win32/windows_api.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane::ui {

class PictureView {
  public:
    struct Outline {
        Rect rect;  // inclusive, picture pixels
        COLORREF colour = 0;
        bool dotted = false;
    };
    struct Callbacks {
        std::function<void(Point picture)> clicked;
        std::function<void(int32_t dx, int32_t dy)> arrow;
    };

    PictureView() = default;
    ~PictureView();
    PictureView(const PictureView&) = delete;
    PictureView& operator=(const PictureView&) = delete;

    // Makes the control as a child of parent with this id and accessible name (shown while there
    // is no picture); false when the system refuses.
    bool Create(HWND parent, int id, const wchar_t* name, Callbacks callbacks);
    HWND Hwnd() const { return window_; }

    // Copies the picture; the zoom stays, the view goes back to the top left corner.
    void SetPicture(const Image& picture);
    void SetOutlines(std::vector<Outline> outlines);
    void SetMarker(std::optional<Point> marker);
    // 0: the whole picture fits the control; 1 to 8: that many screen pixels a picture pixel,
    // the marker (or the picture's centre) in the middle of the view.
    void SetZoom(int32_t zoom);
    int32_t Zoom() const { return zoom_; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void DrawOverlay(HDC dc) const;
    // Without a picture the view shows its name, which says what to do.
    void DrawName(HDC dc, RECT client) const;
    // Screen pixels per picture pixel now.
    double Factor() const;
    // Where the picture's top left corner lies in the client area.
    POINT Offset() const;
    // Where the whole picture lands in the client area, right and bottom outside.
    RECT Placement() const;
    POINT ToClient(Point picture) const;
    Point ToPicture(POINT client) const;
    void UpdateScrollBars();
    void Scroll(int bar, int request, int thumb);
    void CentreOn(Point picture);

    HWND window_ = nullptr;
    Callbacks callbacks_;
    Image picture_;
    std::vector<Outline> outlines_;
    std::optional<Point> marker_;
    int32_t zoom_ = 0;
    // Given with WM_SETFONT, owned by whoever gave it.
    HFONT font_ = nullptr;
    // The picture pixel at the top left corner of the view while zoomed.
    POINT origin_{0, 0};
};

}  // namespace solvane::ui
