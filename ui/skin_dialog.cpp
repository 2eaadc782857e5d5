#include "ui/skin_dialog.h"

#include "platform/win32/gdi_handles.h"
#include "ui/label_query.h"

namespace solvane::ui {

using platform::win32::MemoryDc;
using platform::win32::SelectedObject;

namespace {

// The four pictures of one button look: normal, hover, pressed, disabled.
struct ButtonLook {
    int normal;
    int hover;
    int pressed;
    int disabled;
};

constexpr ButtonLook kAutoPlayLook{150, 151, 152, 164};
constexpr ButtonLook kStopLook{153, 154, 155, 159};
constexpr ButtonLook kPlayHintLook{144, 145, 146, 162};
constexpr ButtonLook kShowHintLook{147, 148, 149, 163};
constexpr ButtonLook kCollapseLook{138, 139, 140, 160};
constexpr ButtonLook kExpandLook{141, 142, 143, 161};

void Apply(CBitmapBtn& button, const ButtonLook& look) {
    button.SetBitmaps(look.normal, look.hover, look.pressed, look.disabled);
}

constexpr COLORREF kLabelColour = RGB(255, 255, 255);

}  // namespace

CSkinDialog::CSkinDialog(int templateId, int backgroundId, HWND parent)
    : Dialog(templateId, parent), m_bmpBackground(LoadBitmapResource(backgroundId)) {}

bool CSkinDialog::SetLabelText(int index, const std::string& text, bool redraw) {
    if (index < 0 || index >= kLabelCount) return false;
    m_strLabel[static_cast<size_t>(index)] = text;
    if (redraw && Hwnd() != nullptr) {
        InvalidateRect(Hwnd(), &m_rcLabel[static_cast<size_t>(index)], TRUE);
    }
    return true;
}

std::string CSkinDialog::LabelText(int index) const {
    if (index < 0 || index >= kLabelCount) return {};
    return m_strLabel[static_cast<size_t>(index)];
}

void CSkinDialog::UpdateAutoPlayButton(bool running) {
    Apply(m_btnAutoPlay, running ? kStopLook : kAutoPlayLook);
    EnableWindow(Item(kShowHintButtonId), !running && m_bExpanded != 0);
    EnableWindow(Item(kPlayHintButtonId), !running);
    UpdateWindow(Hwnd());
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CSkinDialog::UpdateCollapseButton(bool expanded) {
    Apply(m_btnCollapse, expanded ? kCollapseLook : kExpandLook);
    UpdateWindow(Hwnd());
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CSkinDialog::CreateLabelFont(const wchar_t* face, int pointSize, bool bold, bool italic) {
    // Worked out for 96 dots per inch whatever the display: the label places are pixels.
    m_pLabelFont = platform::win32::GdiObject<HFONT>(
        CreateFontW(-MulDiv(pointSize, 96, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                    italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

bool CSkinDialog::OnInitDialog() {
    BindButtons();
    m_bExpanded = 1;
    GetClientRect(Hwnd(), &m_rcClient);
    // The first WM_SIZE came before the dialog was bound to this object.
    LayOutLabels(m_rcClient.right - m_rcClient.left, m_rcClient.bottom - m_rcClient.top);
    Apply(m_btnAutoPlay, kAutoPlayLook);
    Apply(m_btnPlayHint, kPlayHintLook);
    Apply(m_btnShowHint, kShowHintLook);
    Apply(m_btnCollapse, kCollapseLook);
    return true;
}

void CSkinDialog::BindButtons() {
    m_btnAutoPlay.Attach(Item(kAutoPlayButtonId));
    m_btnPlayHint.Attach(Item(kPlayHintButtonId));
    m_btnShowHint.Attach(Item(kShowHintButtonId));
    m_btnCollapse.Attach(Item(kCollapseButtonId));
}

void CSkinDialog::LayOutLabels(int width, int height) {
    const int w = width;
    const int h = height;
    m_rcLabel = {{{9, h - 22, w - 75, h - 5},
                  {w - 59, h - 22, w, h - 7},
                  {w - 218, h - 138, w - 116, h - 125},
                  {w - 115, h - 138, w - 5, h - 125},
                  {w - 218, h - 125, w - 5, h - 110}}};
}

void CSkinDialog::OnSize(UINT /*type*/, int /*width*/, int height) {
    if (height <= 0) return;
    GetClientRect(Hwnd(), &m_rcClient);
    LayOutLabels(m_rcClient.right - m_rcClient.left, m_rcClient.bottom - m_rcClient.top);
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
        const int top = m_bExpanded != 0 ? 0 : m_nCollapsedTop;
        BitBlt(dc, 0, 0, m_rcClient.right - m_rcClient.left, m_rcClient.bottom - m_rcClient.top,
               background.Get(), 0, top, SRCCOPY);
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
