#include "ui/top_level_window.h"

namespace solvane::ui {

platform::win32::GdiObject<HFONT> MessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        return platform::win32::GdiObject<HFONT>();
    }
    return platform::win32::GdiObject<HFONT>(CreateFontIndirectW(&metrics.lfMessageFont));
}

int Scaled(int pixels) {
    static const int dpi = [] {
        const auto screen = platform::win32::WindowDc::OfScreen();
        const int value = screen ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
        return value > 0 ? value : 96;
    }();
    return MulDiv(pixels, dpi, 96);
}

RECT CentredOnWorkArea(int width, int height) {
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;
    if (width > workWidth) width = workWidth;
    if (height > workHeight) height = workHeight;
    const int left = work.left + (workWidth - width) / 2;
    const int top = work.top + (workHeight - height) / 2;
    return RECT{left, top, left + width, top + height};
}

void BringToFront(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

bool TopLevelWindow::Create(HINSTANCE module, const wchar_t* className, const wchar_t* title,
                            HWND owner, int width, int height) {
    module_ = module;
    WNDCLASSEXW description{};
    if (!GetClassInfoExW(module, className, &description)) {
        description = {};
        description.cbSize = sizeof(description);
        description.lpfnWndProc = &TopLevelWindow::Procedure;
        description.hInstance = module;
        description.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        description.lpszClassName = className;
        if (RegisterClassExW(&description) == 0) return false;
    }
    font_ = MessageFont();
    const RECT place = CentredOnWorkArea(width, height);
    CreateWindowExW(WS_EX_APPWINDOW, className, title, WS_OVERLAPPEDWINDOW, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, owner, nullptr, module,
                    this);
    return window_ != nullptr;
}

LRESULT TopLevelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
}

HWND TopLevelWindow::AddControl(const wchar_t* className, const wchar_t* text, DWORD style,
                                int id) const {
    HWND control =
        CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), module_, nullptr);
    if (control != nullptr && font_) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    }
    return control;
}

LRESULT CALLBACK TopLevelWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<TopLevelWindow*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TopLevelWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        self->window_ = nullptr;
        self->OnDestroyed();
        return result;
    }
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // A failure inside a handler (out of memory, say) must not unwind into the system.
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace solvane::ui
