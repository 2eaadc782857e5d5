#include "test_window.h"

#include "platform/win32/gdi_handles.h"

namespace solvane::testing_win32 {

namespace {

constexpr char kClassName[] = "SolvaneTestWindow";

void RegisterTestClass() {
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClassName;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
}

}  // namespace

TestWindow::TestWindow(const std::string& title, int x, int y, int width, int height) {
    RegisterTestClass();
    hwnd_ = CreateWindowExA(0, kClassName, title.c_str(), WS_POPUP | WS_VISIBLE, x, y, width,
                            height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    UpdateWindow(hwnd_);
}

TestWindow::TestWindow(HWND parent, const std::string& title, int x, int y, int width, int height) {
    RegisterTestClass();
    hwnd_ = CreateWindowExA(0, kClassName, title.c_str(), WS_CHILD | WS_VISIBLE, x, y, width,
                            height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

TestWindow::~TestWindow() {
    Destroy();
}

platform::WindowHandle TestWindow::Handle() const {
    return platform::win32::ToHandle(hwnd_);
}

void TestWindow::Destroy() {
    if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

void TestWindow::Show(const Image& picture) {
    picture_ = picture;
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateWindow(hwnd_);
    GdiFlush();
}

LRESULT CALLBACK TestWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

LRESULT TestWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            received_.push_back(
                {message,
                 wParam,
                 {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))},
                 false});
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            received_.push_back({message, wParam, {}, GetKeyState(VK_CONTROL) < 0});
            return 0;
        default:
            return DefWindowProcA(hwnd_, message, wParam, lParam);
    }
}

void TestWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd_, &paint);
    if (!picture_.Empty()) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = picture_.Width();
        info.bmiHeader.biHeight = -picture_.Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture_.Width()),
                          static_cast<DWORD>(picture_.Height()), 0, 0, 0,
                          static_cast<UINT>(picture_.Height()), picture_.Bytes().data(), &info,
                          DIB_RGB_COLORS);
    }
    EndPaint(hwnd_, &paint);
}

Image PatternPicture(int32_t width, int32_t height) {
    Image picture(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            picture.Set(x, y,
                        {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 5 + 3 * x),
                         static_cast<uint8_t>((x ^ y) * 3)});
        }
    }
    return picture;
}

}  // namespace solvane::testing_win32
