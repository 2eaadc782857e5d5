#pragma once

// A push button that shows one of four ready-made pictures: normal, under the pointer, pressed
// and disabled. It stays a real button control (its id, its text, BM_CLICK, the focus), only
// owner-drawn, so keyboard, accessibility tools and automation can still press it.

#include "platform/win32/windows_api.h"

#include "ui/bitmap_resources.h"
#include "ui/subclassed_control.h"

namespace solvane::ui {

class CBitmapBtn : public SubclassedControl {
  public:
    CBitmapBtn() = default;

    // Replaces the four pictures by these bitmap resources (a missing one draws nothing), drops
    // the hover look and the mouse capture, and redraws the button.
    void SetBitmaps(int normalId, int hoverId, int pressedId, int disabledId);
    // The pointer shown over the button, fetched once: the system's hand.
    void LoadHandCursor();

    // While the pointer rests on the button and the button holds the mouse capture.
    bool IsHover() const { return m_bHover; }

  protected:
    // The subclassing: owner-drawn button type, no tab stop, the hand pointer.
    void OnAttached() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Copies the picture of the item's state onto the button.
    void DrawItem(const DRAWITEMSTRUCT& item) const;
    // The picture for an owner-draw state: pressed, then hover, then disabled, then normal.
    HBITMAP PictureFor(UINT itemState) const;
    void OnMouseMove(WPARAM keys, LPARAM position);
    void OnKillFocus();
    void OnCaptureChanged();
    bool OnSetCursor() const;
    void Redraw() const;

    BitmapHandle m_bmpNormal;
    BitmapHandle m_bmpHover;
    BitmapHandle m_bmpPressed;
    BitmapHandle m_bmpDisabled;
    bool m_bHover = false;
    // A shared system cursor: never destroyed.
    HCURSOR m_hHandCursor = nullptr;
};

}  // namespace solvane::ui
