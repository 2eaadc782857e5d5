#include "app/win32/about_dlg.h"

#include <shellapi.h>
#include <windowsx.h>

#include <string>

#include "app/resource.h"
#include "corvala/project_pages.h"
#include "platform/win32/gdi_handles.h"

namespace solvane {

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);

constexpr char kLegalNotice[] =
    "Solvane is provided as it is, without warranty of any kind. Use it only where the rules of "
    "the game you play allow an assistant.";
constexpr char kTrademarkNotice[] =
    "Pogo is a trademark of its owner. Solvane is an independent program, not made, endorsed or "
    "sponsored by the game's operator or by the maker of any browser. Other names are "
    "trademarks of their owners.";

void OpenPage(HWND owner, const std::string& address) {
    // A page that cannot be opened is not reported: the box stays as it was.
    ShellExecuteA(owner, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

CAboutDlg::CAboutDlg(HWND parent) : Dialog(IDD_ABOUTBOX, parent) {}

RECT CAboutDlg::LinkArea(int id) const {
    RECT rect{};
    GetWindowRect(Item(id), &rect);
    MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool CAboutDlg::InLink(int id, POINT client) const {
    const RECT area = LinkArea(id);
    return PtInRect(&area, client) != FALSE;
}

bool CAboutDlg::OnPaint() {
    {
        const platform::win32::PaintScope paint(Hwnd());
        if (paint.Dc() != nullptr) DrawLinks(paint.Dc());
    }
    DressNotices();
    return true;
}

void CAboutDlg::DrawLinks(HDC dc) const {
    const platform::win32::SelectedObject font(
        dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Hwnd(), WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kLinkColour);
    const std::string home(corvala::kProjectSite);
    const std::string mail(corvala::kSupportMail);
    RECT homeArea = LinkArea(IDC_ABOUT_WEBSITE_LINK);
    RECT mailArea = LinkArea(IDC_ABOUT_CONTACT_LINK);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    DrawTextA(dc, home.c_str(), static_cast<int>(home.size()), &homeArea, format);
    DrawTextA(dc, mail.c_str(), static_cast<int>(mail.size()), &mailArea, format);
}

void CAboutDlg::DressNotices() {
    if (!noticeFont_) {
        noticeFont_ = platform::win32::GdiObject<HFONT>(CreateFontA(
            11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr));
    }
    const WPARAM font = reinterpret_cast<WPARAM>(noticeFont_.Get());
    SendMessageW(Item(IDC_ABOUT_LEGAL), WM_SETFONT, font, TRUE);
    SendMessageW(Item(IDC_ABOUT_TRADEMARK), WM_SETFONT, font, TRUE);
    SetDlgItemTextA(Hwnd(), IDC_ABOUT_LEGAL, kLegalNotice);
    SetDlgItemTextA(Hwnd(), IDC_ABOUT_TRADEMARK, kTrademarkNotice);
}

std::optional<LRESULT> CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (message == WM_MOUSEMOVE) {
        if (InLink(IDC_ABOUT_WEBSITE_LINK, at) || InLink(IDC_ABOUT_CONTACT_LINK, at)) {
            SetCursor(LoadCursor(nullptr, IDC_HAND));
        }
    } else if (message == WM_LBUTTONDOWN) {
        if (InLink(IDC_ABOUT_WEBSITE_LINK, at)) {
            OpenPage(Hwnd(), std::string(corvala::kProjectSite));
        } else if (InLink(IDC_ABOUT_CONTACT_LINK, at)) {
            OpenPage(Hwnd(), corvala::ContactSupportPage());
        }
    }
    // Both go on to the default processing.
    return Dialog::OnMessage(message, wParam, lParam);
}

}  // namespace solvane
