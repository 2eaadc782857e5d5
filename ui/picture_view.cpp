#include "ui/picture_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <windowsx.h>

#include "platform/win32/bitmap_info.h"
#include "platform/win32/gdi_handles.h"

namespace solvane::ui {

namespace {

constexpr wchar_t kClassName[] = L"SolvanePictureView";
constexpr int32_t kMaxZoom = 8;
constexpr COLORREF kBackground = RGB(64, 64, 64);
constexpr COLORREF kMarkerColour = RGB(255, 0, 0);
constexpr COLORREF kNameColour = RGB(200, 200, 200);
// The marker's arms, in screen pixels, at 96 dots per inch.
constexpr int kMarkerArm = 9;

bool RegisterViewClass(HINSTANCE module, WNDPROC procedure) {
    WNDCLASSEXW description{};
    if (GetClassInfoExW(module, kClassName, &description)) return true;
    description = {};
    description.cbSize = sizeof(description);
    description.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    description.lpfnWndProc = procedure;
    description.hInstance = module;
    description.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32515));  // IDC_CROSS
    description.lpszClassName = kClassName;
    return RegisterClassExW(&description) != 0;
}

}  // namespace

PictureView::~PictureView() {
    if (window_ != nullptr) DestroyWindow(window_);
}

bool PictureView::Create(HWND parent, int id, const wchar_t* name, Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    const HINSTANCE module = GetModuleHandleW(nullptr);
    if (!RegisterViewClass(module, &PictureView::Procedure)) return false;
    CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, name,
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, 0, 0, 0, 0,
                    parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), module, this);
    return window_ != nullptr;
}

void PictureView::SetPicture(const Image& picture) {
    picture_ = picture;
    origin_ = {0, 0};
    UpdateScrollBars();
    InvalidateRect(window_, nullptr, TRUE);
}

void PictureView::SetOutlines(std::vector<Outline> outlines) {
    outlines_ = std::move(outlines);
    InvalidateRect(window_, nullptr, FALSE);
}

void PictureView::SetMarker(std::optional<Point> marker) {
    marker_ = marker;
    InvalidateRect(window_, nullptr, FALSE);
}

void PictureView::SetZoom(int32_t zoom) {
    zoom_ = std::clamp(zoom, 0, kMaxZoom);
    if (zoom_ > 0) {
        CentreOn(marker_.value_or(Point{picture_.Width() / 2, picture_.Height() / 2}));
    }
    UpdateScrollBars();
    InvalidateRect(window_, nullptr, TRUE);
}

double PictureView::Factor() const {
    if (zoom_ > 0) return zoom_;
    RECT client{};
    GetClientRect(window_, &client);
    if (picture_.Empty() || client.right <= 0 || client.bottom <= 0) return 1.0;
    return std::min(static_cast<double>(client.right) / picture_.Width(),
                    static_cast<double>(client.bottom) / picture_.Height());
}

POINT PictureView::Offset() const {
    const double factor = Factor();
    if (zoom_ > 0) {
        return {static_cast<LONG>(-origin_.x * factor), static_cast<LONG>(-origin_.y * factor)};
    }
    RECT client{};
    GetClientRect(window_, &client);
    // Fitted, the picture is centred in the free direction.
    return {static_cast<LONG>((client.right - picture_.Width() * factor) / 2),
            static_cast<LONG>((client.bottom - picture_.Height() * factor) / 2)};
}

RECT PictureView::Placement() const {
    const double factor = Factor();
    const POINT offset = Offset();
    return {offset.x, offset.y,
            offset.x + static_cast<LONG>(std::lround(picture_.Width() * factor)),
            offset.y + static_cast<LONG>(std::lround(picture_.Height() * factor))};
}

POINT PictureView::ToClient(Point picture) const {
    const RECT place = Placement();
    return {
        place.left + static_cast<LONG>(std::lround(static_cast<double>(picture.x) *
                                                   (place.right - place.left) / picture_.Width())),
        place.top + static_cast<LONG>(std::lround(static_cast<double>(picture.y) *
                                                  (place.bottom - place.top) / picture_.Height()))};
}

Point PictureView::ToPicture(POINT client) const {
    const RECT place = Placement();
    // The pixel whose stretched square holds the point, as the stretch drew it.
    return {static_cast<int32_t>(std::floor(static_cast<double>(client.x - place.left) *
                                            picture_.Width() / (place.right - place.left))),
            static_cast<int32_t>(std::floor(static_cast<double>(client.y - place.top) *
                                            picture_.Height() / (place.bottom - place.top)))};
}

void PictureView::CentreOn(Point picture) {
    RECT client{};
    GetClientRect(window_, &client);
    const int32_t shownWidth = static_cast<int32_t>(client.right / Factor());
    const int32_t shownHeight = static_cast<int32_t>(client.bottom / Factor());
    origin_.x =
        std::clamp(picture.x - shownWidth / 2, 0, std::max(0, picture_.Width() - shownWidth));
    origin_.y =
        std::clamp(picture.y - shownHeight / 2, 0, std::max(0, picture_.Height() - shownHeight));
}

void PictureView::UpdateScrollBars() {
    RECT client{};
    GetClientRect(window_, &client);
    const bool zoomed = zoom_ > 0 && !picture_.Empty();
    const double factor = Factor();
    const int pages[] = {static_cast<int>(client.right / factor),
                         static_cast<int>(client.bottom / factor)};
    const int sizes[] = {picture_.Width(), picture_.Height()};
    const LONG origins[] = {origin_.x, origin_.y};
    const int bars[] = {SB_HORZ, SB_VERT};
    for (int i = 0; i < 2; ++i) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        // Fitted, the page exceeds the range and the bars go away.
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = zoomed ? sizes[i] - 1 : 0;
        info.nPage = zoomed ? static_cast<UINT>(std::max(1, pages[i])) : 1;
        info.nPos = zoomed ? origins[i] : 0;
        SetScrollInfo(window_, bars[i], &info, TRUE);
    }
}

void PictureView::Scroll(int bar, int request, int thumb) {
    if (zoom_ == 0) return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    const int page = static_cast<int>(info.nPage);
    switch (request) {
        case SB_LINEUP:
            position -= std::max(1, page / 10);
            break;
        case SB_LINEDOWN:
            position += std::max(1, page / 10);
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = thumb;
            break;
        default:
            return;
    }
    position = std::clamp(position, 0, std::max(0, info.nMax - page + 1));
    (bar == SB_HORZ ? origin_.x : origin_.y) = position;
    UpdateScrollBars();
    InvalidateRect(window_, nullptr, TRUE);
}

void PictureView::Paint() {
    const platform::win32::PaintScope paint(window_);
    const HDC dc = paint.Dc();
    if (dc == nullptr) return;
    RECT client{};
    GetClientRect(window_, &client);
    const platform::win32::GdiObject<HBRUSH> background(CreateSolidBrush(kBackground));
    if (picture_.Empty()) {
        FillRect(dc, &client, background.Get());
        DrawName(dc, client);
        return;
    }
    const double factor = Factor();
    const RECT place = Placement();
    const POINT offset{place.left, place.top};
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    // The margins around a fitted picture; a zoomed one covers the view or leaves its far sides.
    const RECT around[] = {{0, 0, client.right, offset.y},
                           {0, offset.y + height, client.right, client.bottom},
                           {0, 0, offset.x, client.bottom},
                           {offset.x + width, 0, client.right, client.bottom}};
    for (const RECT& band : around) FillRect(dc, &band, background.Get());
    // Enlarged pixels stay sharp squares; a reduced picture is averaged so thin lines survive.
    SetStretchBltMode(dc, factor >= 1.0 ? COLORONCOLOR : HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    const BITMAPINFO info =
        platform::win32::TopDownBitmapInfo(picture_.Width(), picture_.Height(), 24);
    StretchDIBits(dc, offset.x, offset.y, width, height, 0, 0, picture_.Width(), picture_.Height(),
                  picture_.Bytes().data(), &info, DIB_RGB_COLORS, SRCCOPY);
    DrawOverlay(dc);
    if (GetFocus() == window_) DrawFocusRect(dc, &client);
}

void PictureView::DrawName(HDC dc, RECT client) const {
    const int length = GetWindowTextLengthW(window_);
    std::wstring name(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(window_, name.data(), length + 1);
    const platform::win32::SelectedObject selected(
        dc, font_ != nullptr ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kNameColour);
    DrawTextW(dc, name.c_str(), length, &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void PictureView::DrawOverlay(HDC dc) const {
    const double factor = Factor();
    SetBkMode(dc, TRANSPARENT);
    const platform::win32::SelectedObject hollow(dc, GetStockObject(HOLLOW_BRUSH));
    for (const Outline& outline : outlines_) {
        const platform::win32::GdiObject<HPEN> pen(
            CreatePen(outline.dotted ? PS_DOT : PS_SOLID, outline.dotted ? 1 : 2, outline.colour));
        const platform::win32::SelectedObject selected(dc, pen.Get());
        const POINT topLeft = ToClient({outline.rect.left, outline.rect.top});
        const POINT bottomRight = ToClient({outline.rect.right + 1, outline.rect.bottom + 1});
        Rectangle(dc, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    if (!marker_) return;
    const platform::win32::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kMarkerColour));
    const platform::win32::SelectedObject selected(dc, pen.Get());
    // The cross marks the pixel's centre.
    const POINT centre = ToClient(*marker_);
    const int half = static_cast<int>(factor / 2);
    const int arm = MulDiv(kMarkerArm, GetDeviceCaps(dc, LOGPIXELSX), 96) + half;
    MoveToEx(dc, centre.x + half - arm, centre.y + half, nullptr);
    LineTo(dc, centre.x + half + arm + 1, centre.y + half);
    MoveToEx(dc, centre.x + half, centre.y + half - arm, nullptr);
    LineTo(dc, centre.x + half, centre.y + half + arm + 1);
}

LRESULT PictureView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_SIZE:
            UpdateScrollBars();
            InvalidateRect(window_, nullptr, TRUE);
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            Scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
            return 0;
        case WM_SETFONT:
            font_ = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window_, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN: {
            SetFocus(window_);
            if (picture_.Empty() || !callbacks_.clicked) return 0;
            const Point picture = ToPicture({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (picture_.Contains(picture.x, picture.y)) callbacks_.clicked(picture);
            return 0;
        }
        case WM_KEYDOWN: {
            const int32_t dx = wParam == VK_LEFT ? -1 : wParam == VK_RIGHT ? 1 : 0;
            const int32_t dy = wParam == VK_UP ? -1 : wParam == VK_DOWN ? 1 : 0;
            if ((dx != 0 || dy != 0) && callbacks_.arrow) callbacks_.arrow(dx, dy);
            return 0;
        }
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK PictureView::Procedure(HWND window, UINT message, WPARAM wParam,
                                        LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<PictureView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<PictureView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return self->Handle(message, wParam, lParam);
    } catch (...) {
        // A failed handler (out of memory while copying a picture) loses its message only.
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace solvane::ui
