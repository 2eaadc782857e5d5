#include "tools/practice-table/win32/table_window.h"

#include <windowsx.h>

#include <utility>

#include "platform/win32/gdi_handles.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/session_log.h"
#include "tools/practice-table/win32/picture_blit.h"

namespace solvane::practice {

namespace {

constexpr const wchar_t* kFrameClass = L"Chrome_WidgetWin_1";
constexpr const wchar_t* kContentClass = L"Chrome_RenderWidgetHostHWND";
constexpr const wchar_t* kContentTitle = L"Chrome Legacy Window";
// The exit code when a handler failed (out of memory): the window cannot go on drawing.
constexpr int kHandlerFailed = 3;

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    // No background brush and no double-click style: the picture covers every pixel, and every
    // press, however quick after the last, is a press.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

RECT OuterRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

}  // namespace

TableWindow::TableWindow(TableSession& session, TableSession::LineSink diagnostics)
    : session_(session), diagnostics_(std::move(diagnostics)) {}

TableWindow::~TableWindow() {
    if (frame_ != nullptr) DestroyWindow(frame_);
}

bool TableWindow::Create(HINSTANCE instance, Point position, const std::wstring& title) {
    if (!RegisterWindowClass(instance, kFrameClass, &WindowProc) ||
        !RegisterWindowClass(instance, kContentClass, &WindowProc)) {
        return false;
    }
    picture_ = RenderScene(session_.Shown());
    const Scene& scene = session_.Shown();
    // The renderer draws the browser's own frame and bars, so the window has none from Windows.
    CreateWindowExW(WS_EX_APPWINDOW, kFrameClass, title.c_str(),
                    WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_SYSMENU, position.x,
                    position.y, scene.windowWidth, scene.windowHeight, nullptr, nullptr, instance,
                    this);
    if (frame_ == nullptr) return false;
    const Rect content = ContentRect(scene);
    CreateWindowExW(0, kContentClass, kContentTitle, WS_CHILD | WS_VISIBLE, content.left,
                    content.top, content.right - content.left + 1, content.bottom - content.top + 1,
                    frame_, nullptr, instance, this);
    if (content_ == nullptr) return false;
    ShowWindow(frame_, SW_SHOW);
    SetForegroundWindow(frame_);
    SetFocus(content_);
    UpdateWindow(frame_);
    return true;
}

LRESULT CALLBACK TableWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* const creator =
            static_cast<TableWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creator));
        creator->Bind(window);
    }
    auto* const self = reinterpret_cast<TableWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->HandleMessage(window, message, wParam, lParam);
    } catch (...) {
        PostQuitMessage(kHandlerFailed);
        return 0;
    }
}

LRESULT TableWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool isFrame = window == frame_;
    switch (message) {
        case WM_PAINT:
            OnPaint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
            LogMouse(window, "down", {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            OnLeftButtonDown(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_LBUTTONUP:
            LogMouse(window, "up", {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_MOUSEMOVE:
            LogMouse(window, "move", {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(wParam, lParam);
            return 0;
        case WM_WINDOWPOSCHANGING:
            if (isFrame) OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
            break;
        case WM_SIZE:
            if (isFrame && wParam != SIZE_MINIMIZED) OnSize();
            break;
        case WM_ACTIVATE:
            if (isFrame) OnActivate(LOWORD(wParam));
            return 0;
        case WM_SETFOCUS:
            // The content takes the keys, as a browser's page does.
            if (isFrame && content_ != nullptr) SetFocus(content_);
            return 0;
        case WM_DESTROY:
            if (isFrame) OnDestroy();
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            if (isFrame) frame_ = nullptr;
            if (window == content_) content_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Creation sends messages before CreateWindowEx returns, so the handles are known from the
// first one. The frame is made first.
void TableWindow::Bind(HWND window) {
    if (frame_ == nullptr) {
        frame_ = window;
    } else {
        content_ = window;
    }
}

void TableWindow::OnPaint(HWND window) {
    const platform::win32::PaintScope paint(window);
    if (paint.Dc() == nullptr) return;
    RECT client{};
    GetClientRect(window, &client);
    const Point origin = ToFramePoint(window, {0, 0});
    BlitPicture(paint.Dc(), picture_, origin, client.right, client.bottom);
    if (paintPending_ && window == content_) {
        paintPending_ = false;
        if (diagnostics_) diagnostics_(PaintedLine(GetTickCount()));
    }
}

// The message's own point beside where the system says the cursor is now: a press that lands
// away from where it was sent shows here.
void TableWindow::LogMouse(HWND window, const char* event, POINT clientPoint) {
    if (!diagnostics_) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    const RECT outer = OuterRect(frame_);
    const Point cursorInFrame{cursor.x - outer.left, cursor.y - outer.top};
    diagnostics_(MouseLine(static_cast<uint32_t>(GetMessageTime()), event,
                           ToFramePoint(window, clientPoint), cursorInFrame, GetTickCount()));
}

void TableWindow::OnLeftButtonDown(HWND window, POINT clientPoint) {
    if (window == content_) SetFocus(content_);
    if (session_.Press(ToFramePoint(window, clientPoint), GetTickCount())) ShowNewPicture();
}

void TableWindow::OnKeyDown(WPARAM key, LPARAM flags) {
    // Bit 30: the key was already down, a repeat of a held key, not a new keystroke.
    const bool repeat = (flags & (1 << 30)) != 0;
    const bool controlDown = GetKeyState(VK_CONTROL) < 0;
    if (key == '0' && controlDown && !repeat) session_.ZoomResetKey(GetTickCount());
}

void TableWindow::OnWindowPosChanging(WINDOWPOS& place) {
    if ((place.flags & SWP_NOSIZE) != 0) return;
    // A browser has a smallest size too; this one is the smallest the table can be drawn in.
    const WindowSize size = session_.Fit(place.cx, place.cy);
    place.cx = size.width;
    place.cy = size.height;
}

void TableWindow::OnSize() {
    const RECT outer = OuterRect(frame_);
    const WindowSize size =
        session_.Resize(outer.right - outer.left, outer.bottom - outer.top, GetTickCount());
    PlaceContent();
    if (size != WindowSize{picture_.Width(), picture_.Height()}) ShowNewPicture();
}

void TableWindow::OnActivate(WORD state) {
    if (state != WA_INACTIVE && content_ != nullptr) SetFocus(content_);
}

void TableWindow::OnDestroy() {
    PostQuitMessage(0);
}

Point TableWindow::ToFramePoint(HWND window, POINT clientPoint) const {
    ClientToScreen(window, &clientPoint);
    const RECT outer = OuterRect(frame_);
    return {clientPoint.x - outer.left, clientPoint.y - outer.top};
}

void TableWindow::PlaceContent() {
    if (content_ == nullptr) return;
    const Rect content = ContentRect(session_.Shown());
    SetWindowPos(content_, nullptr, content.left, content.top, content.right - content.left + 1,
                 content.bottom - content.top + 1, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TableWindow::ShowNewPicture() {
    picture_ = RenderScene(session_.Shown());
    paintPending_ = true;
    RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace solvane::practice
