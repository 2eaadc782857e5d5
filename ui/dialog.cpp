#include "ui/dialog.h"

#include <exception>

#include "ui/owner_draw.h"

namespace solvane::ui {

Dialog::Dialog(int templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

INT_PTR Dialog::DoModal() {
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), parent_,
                           &Dialog::DialogProc, reinterpret_cast<LPARAM>(this));
}

void Dialog::EndDialog(INT_PTR result) {
    if (hwnd_ != nullptr) ::EndDialog(hwnd_, result);
}

bool Dialog::OnCommand(int id, int /*notifyCode*/) {
    if (id != IDOK && id != IDCANCEL) return false;
    EndDialog(id);
    return true;
}

void Dialog::OnTimer(UINT_PTR /*id*/) {}

std::optional<LRESULT> Dialog::OnEraseBkgnd(HDC /*dc*/) {
    return std::nullopt;
}

void Dialog::OnSize(UINT /*type*/, int /*width*/, int /*height*/) {}

bool Dialog::OnSysCommand(WPARAM /*command*/) {
    return false;
}

std::optional<LRESULT> Dialog::OnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return std::nullopt;
}

INT_PTR CALLBACK Dialog::DialogProc(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    Dialog* self = nullptr;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lParam);
        self->hwnd_ = window;
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    }
    if (self == nullptr) return FALSE;
    INT_PTR answer = FALSE;
    try {
        answer = self->Dispatch(message, wParam, lParam);
    } catch (const std::exception& error) {
        // A failed handler loses its message, never the program.
        OutputDebugStringA(error.what());
    } catch (...) {
        OutputDebugStringA("unknown exception in a dialog handler");
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, DWLP_USER, 0);
        self->hwnd_ = nullptr;
    }
    return answer;
}

INT_PTR Dialog::Answer(LRESULT result) {
    SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR Dialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog() ? TRUE : FALSE;
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
        case WM_TIMER:
            OnTimer(wParam);
            return FALSE;
        case WM_PAINT:
            return OnPaint() ? TRUE : FALSE;
        case WM_ERASEBKGND: {
            const std::optional<LRESULT> erased = OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
            return erased ? Answer(*erased) : FALSE;
        }
        case WM_SIZE:
            OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            return FALSE;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item == nullptr || item->CtlType == ODT_MENU) return FALSE;
            return Answer(SendMessageW(item->hwndItem, kReflectedDrawItem, 0, lParam));
        }
        case WM_CLOSE:
            return OnClose() ? TRUE : FALSE;
        case WM_SYSCOMMAND:
            return OnSysCommand(wParam) ? TRUE : FALSE;
        case WM_QUERYDRAGICON:
            // One of the messages whose answer is the dialog procedure's own return value.
            return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
        default: {
            const std::optional<LRESULT> answer = OnMessage(message, wParam, lParam);
            return answer ? Answer(*answer) : FALSE;
        }
    }
}

}  // namespace solvane::ui
