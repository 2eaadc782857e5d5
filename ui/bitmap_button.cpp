#include "ui/bitmap_button.h"

#include "platform/win32/gdi_handles.h"
#include "ui/owner_draw.h"

namespace solvane::ui {

using platform::win32::MemoryDc;
using platform::win32::SelectedObject;

void CBitmapBtn::SetBitmaps(int normalId, int hoverId, int pressedId, int disabledId) {
    m_bmpNormal = LoadBitmapResource(normalId);
    m_bmpHover = LoadBitmapResource(hoverId);
    m_bmpPressed = LoadBitmapResource(pressedId);
    m_bmpDisabled = LoadBitmapResource(disabledId);
    m_bHover = false;
    if (Hwnd() != nullptr && GetCapture() == Hwnd()) ReleaseCapture();
    Redraw();
}

void CBitmapBtn::LoadHandCursor() {
    // IDC_HAND as a wide resource id (the macro is narrow without UNICODE).
    if (m_hHandCursor == nullptr) m_hHandCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));
}

void CBitmapBtn::OnAttached() {
    // BM_SETSTYLE swaps the button type in the low bits and redraws.
    SendMessageW(Hwnd(), BM_SETSTYLE, BS_OWNERDRAW, TRUE);
    const LONG_PTR style = GetWindowLongPtrW(Hwnd(), GWL_STYLE);
    SetWindowLongPtrW(Hwnd(), GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    LoadHandCursor();
}

std::optional<LRESULT> CBitmapBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kReflectedDrawItem:
            DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_MOUSEMOVE: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            OnMouseMove(wParam, lParam);
            return result;
        }
        case WM_KILLFOCUS: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            OnKillFocus();
            return result;
        }
        case WM_CAPTURECHANGED:
            OnCaptureChanged();
            return std::nullopt;
        case WM_ERASEBKGND:
            // The picture covers the button; erasing first would only flicker.
            return FALSE;
        case WM_SETCURSOR:
            return OnSetCursor() ? TRUE : FALSE;
        default:
            return std::nullopt;
    }
}

HBITMAP CBitmapBtn::PictureFor(UINT itemState) const {
    if ((itemState & ODS_SELECTED) != 0) return m_bmpPressed.Get();
    if (m_bHover) return m_bmpHover.Get();
    if ((itemState & ODS_DISABLED) != 0) return m_bmpDisabled.Get();
    return m_bmpNormal.Get();
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) const {
    const HBITMAP picture = PictureFor(item.itemState);
    if (picture == nullptr) return;
    MemoryDc source(item.hDC);
    if (!source) return;
    const SelectedObject selected(source.Get(), picture);
    RECT client{};
    GetClientRect(item.hwndItem, &client);
    BitBlt(item.hDC, 0, 0, client.right - client.left, client.bottom - client.top, source.Get(), 0,
           0, SRCCOPY);
}

void CBitmapBtn::OnMouseMove(WPARAM keys, LPARAM position) {
    const bool leftDown = (keys & MK_LBUTTON) != 0;
    // A drag that began elsewhere does not light the button.
    if (leftDown && !m_bHover) return;
    const HWND button = Hwnd();
    if (GetCapture() != button) {
        if (GetActiveWindow() != nullptr && GetParent(button) != nullptr) {
            m_bHover = true;
            SetCapture(button);
            Redraw();
        }
        return;
    }
    POINT screen{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ClientToScreen(button, &screen);
    const HWND under = WindowFromPoint(screen);
    if (under == nullptr || under == button) return;
    if (m_bHover) {
        m_bHover = false;
        Redraw();
    }
    // While the left button is held the capture stays, so the button still sees the release.
    if (!leftDown) ReleaseCapture();
}

void CBitmapBtn::OnKillFocus() {
    m_bHover = false;
    Redraw();
}

void CBitmapBtn::OnCaptureChanged() {
    // The hover flag stays: a button just clicked keeps its hover picture under the pointer,
    // and the next move over it takes the capture again.
    if (!m_bHover) return;
    if (GetCapture() == Hwnd()) ReleaseCapture();
    Redraw();
}

bool CBitmapBtn::OnSetCursor() const {
    if (m_hHandCursor == nullptr) return false;
    SetCursor(m_hHandCursor);
    return true;
}

void CBitmapBtn::Redraw() const {
    if (Hwnd() != nullptr) InvalidateRect(Hwnd(), nullptr, TRUE);
}

}  // namespace solvane::ui
