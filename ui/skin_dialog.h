#pragma once

// A dialog whose whole client area is one background picture, with five white labels drawn
// straight onto the picture. The subclass says where the labels lie, and may show the picture
// from a lower row on, as a window that gives up its top part does.

#include "platform/win32/windows_api.h"

#include <array>
#include <string>

#include "platform/win32/gdi_handles.h"
#include "ui/bitmap_resources.h"
#include "ui/dialog.h"

namespace solvane::ui {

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
    // Replaces the labels' font: face, size in points (at 96 dots per inch), weight, slant.
    void CreateLabelFont(const wchar_t* face, int pointSize, bool bold, bool italic);

  protected:
    using LabelPlaces = std::array<RECT, kLabelCount>;

    // Places the labels and shows the picture from its top row.
    bool OnInitDialog() override;
    bool OnPaint() override;
    std::optional<LRESULT> OnEraseBkgnd(HDC dc) override;
    void OnSize(UINT type, int width, int height) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Where the labels lie in a client area of this size. The default places none, so a dialog
    // that says nothing keeps its texts only for LabelText.
    virtual LabelPlaces PlaceLabels(int width, int height) const;

    // The background picture's size in pixels.
    SIZE BackgroundSize() const { return BitmapSize(m_bmpBackground.Get()); }
    // From the next paint on, the picture's row at the top of the client area (0: its top).
    void ShowBackgroundFrom(int row) { m_nBackgroundTop = row; }

  private:
    void LayOutLabels();
    void DrawLabels(HDC dc);

    platform::win32::GdiObject<HFONT> m_pLabelFont;
    std::array<std::string, kLabelCount> m_strLabel;
    // Labels whose text changed without a redraw asked for.
    std::array<bool, kLabelCount> m_labelUnpainted{};
    LabelPlaces m_rcLabel{};
    BitmapHandle m_bmpBackground;
    int m_nBackgroundTop = 0;
    RECT m_rcClient{};
};

}  // namespace solvane::ui
