#include "ui/skin_dialog.h"

#include "platform/win32/gdi_handles.h"
#include "ui/label_query.h"

namespace solvane::ui {

using platform::win32::MemoryDc;
using platform::win32::SelectedObject;

namespace {

constexpr COLORREF kLabelColour = RGB(255, 255, 255);

}  // namespace

CSkinDialog::CSkinDialog(int templateId, int backgroundId, HWND parent)
    : Dialog(templateId, parent), m_bmpBackground(LoadBitmapResource(backgroundId)) {}

bool CSkinDialog::SetLabelText(int index, const std::string& text, bool redraw) {
    if (index < 0 || index >= kLabelCount) return false;
    const auto at = static_cast<size_t>(index);
    // The monitor sets the same text twice a second: unchanged and shown, it costs no paint.
    if (m_strLabel[at] == text && !m_labelUnpainted[at]) return true;
    m_strLabel[at] = text;
    m_labelUnpainted[at] = !redraw;
    if (redraw && Hwnd() != nullptr) InvalidateRect(Hwnd(), &m_rcLabel[at], TRUE);
    return true;
}

std::string CSkinDialog::LabelText(int index) const {
    if (index < 0 || index >= kLabelCount) return {};
    return m_strLabel[static_cast<size_t>(index)];
}

void CSkinDialog::CreateLabelFont(const wchar_t* face, int pointSize, bool bold, bool italic) {
    // Worked out for 96 dots per inch whatever the display: the label places are pixels.
    m_pLabelFont = platform::win32::GdiObject<HFONT>(
        CreateFontW(-MulDiv(pointSize, 96, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                    italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

bool CSkinDialog::OnInitDialog() {
    m_nBackgroundTop = 0;
    // The first WM_SIZE came before the dialog was bound to this object.
    LayOutLabels();
    return true;
}

CSkinDialog::LabelPlaces CSkinDialog::PlaceLabels(int /*width*/, int /*height*/) const {
    return {};
}

void CSkinDialog::LayOutLabels() {
    GetClientRect(Hwnd(), &m_rcClient);
    m_rcLabel = PlaceLabels(m_rcClient.right - m_rcClient.left, m_rcClient.bottom - m_rcClient.top);
}

void CSkinDialog::OnSize(UINT /*type*/, int /*width*/, int height) {
    if (height <= 0) return;
    LayOutLabels();
}

std::optional<LRESULT> CSkinDialog::OnEraseBkgnd(HDC /*dc*/) {
    // The paint covers the whole client area; erasing first would only flicker.
    return 0;
}

bool CSkinDialog::OnPaint() {
    const platform::win32::PaintScope paint(Hwnd());
    const HDC dc = paint.Dc();
    if (dc == nullptr) return true;
    GetClientRect(Hwnd(), &m_rcClient);
    MemoryDc background(dc);
    if (background && m_bmpBackground) {
        const SelectedObject selected(background.Get(), m_bmpBackground.Get());
        BitBlt(dc, 0, 0, m_rcClient.right - m_rcClient.left, m_rcClient.bottom - m_rcClient.top,
               background.Get(), 0, m_nBackgroundTop, SRCCOPY);
    }
    DrawLabels(dc);
    return true;
}

void CSkinDialog::DrawLabels(HDC dc) {
    if (!m_pLabelFont) CreateLabelFont(L"Arial", 10, false, false);
    const SelectedObject font(dc, m_pLabelFont.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kLabelColour);
    for (size_t i = 0; i < m_strLabel.size(); ++i) {
        DrawTextA(dc, m_strLabel[i].c_str(), -1, &m_rcLabel[i], DT_SINGLELINE);
    }
}

std::optional<LRESULT> CSkinDialog::OnMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    const UINT query = LabelTextMessage();
    if (query == 0 || message != query) return std::nullopt;
    const std::string text = LabelText(static_cast<int>(wParam));
    return text.empty() ? 0 : GlobalAddAtomA(text.c_str());
}

}  // namespace solvane::ui
