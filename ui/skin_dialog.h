#pragma once

// A dialog whose whole client area is one background picture, with four picture buttons and five
// white labels drawn straight onto the picture. It also knows the main window's two special
// looks: AutoPlay turning into STOP while automatic play runs, and Collapse into Expand while the
// window is collapsed and shows a lower part of its picture.

#include "platform/win32/windows_api.h"

#include <array>
#include <string>

#include "ui/bitmap_button.h"
#include "ui/bitmap_resources.h"
#include "ui/dialog.h"

namespace solvane::ui {

// Ids of the four skinned buttons in the dialog template.
inline constexpr int kAutoPlayButtonId = 1003;
inline constexpr int kShowHintButtonId = 1004;
inline constexpr int kPlayHintButtonId = 1005;
inline constexpr int kCollapseButtonId = 1006;

inline constexpr int kLabelCount = 5;

class CSkinDialog : public Dialog {
  public:
    // The dialog of this template with this background picture resource.
    CSkinDialog(int templateId, int backgroundId, HWND parent);

    // Sets label index (0 to 4) to text; with redraw, repaints that label's place. False for an
    // index that is no label, which changes nothing.
    bool SetLabelText(int index, const std::string& text, bool redraw);
    // The text of a label; empty for an index that is no label.
    std::string LabelText(int index) const;
    // Running: STOP pictures, Show Hint and Play Hint disabled. Not running: AUTOPLAY pictures,
    // Play Hint enabled, Show Hint enabled only while expanded. Repaints the window.
    virtual void UpdateAutoPlayButton(bool running);
    // COLLAPSE pictures while expanded, EXPAND pictures otherwise. Repaints the window.
    virtual void UpdateCollapseButton(bool expanded);
    // Replaces the labels' font: face, size in points (at 96 dots per inch), weight, slant.
    void CreateLabelFont(const wchar_t* face, int pointSize, bool bold, bool italic);

  protected:
    // Binds the four buttons, starts expanded, places the labels and gives the buttons their
    // pictures.
    bool OnInitDialog() override;
    bool OnPaint() override;
    std::optional<LRESULT> OnEraseBkgnd(HDC dc) override;
    void OnSize(UINT type, int width, int height) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The background picture's size in pixels.
    SIZE BackgroundSize() const { return BitmapSize(m_bmpBackground.Get()); }

    CBitmapBtn m_btnAutoPlay;
    CBitmapBtn m_btnPlayHint;
    CBitmapBtn m_btnShowHint;
    CBitmapBtn m_btnCollapse;
    // Non-zero while the window shows its full size; the owner changes it.
    int m_bExpanded = 1;
    // The picture's row shown at the top of the client area while collapsed; set by the owner.
    int m_nCollapsedTop = 0;

  private:
    // Subclasses the four template buttons into the picture buttons.
    void BindButtons();
    // Places the five labels for a client area of this size.
    void LayOutLabels(int width, int height);
    void DrawLabels(HDC dc);

    platform::win32::GdiObject<HFONT> m_pLabelFont;
    std::array<std::string, kLabelCount> m_strLabel;
    std::array<RECT, kLabelCount> m_rcLabel{};
    BitmapHandle m_bmpBackground;
    RECT m_rcClient{};
};

}  // namespace solvane::ui
