#include "ui/subclassed_control.h"

#include <commctrl.h>

#include <exception>

namespace solvane::ui {

namespace {

// Tells our subclass apart from any other on the same control.
constexpr UINT_PTR kSubclassId = 0x536F6C76;

}  // namespace

SubclassedControl::~SubclassedControl() {
    Detach();
}

bool SubclassedControl::Attach(HWND control) {
    if (control == nullptr || hwnd_ != nullptr) return false;
    if (!SetWindowSubclass(control, &SubclassedControl::SubclassProc, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    hwnd_ = control;
    OnAttached();
    return true;
}

void SubclassedControl::Detach() {
    if (hwnd_ == nullptr) return;
    RemoveWindowSubclass(hwnd_, &SubclassedControl::SubclassProc, kSubclassId);
    hwnd_ = nullptr;
}

LRESULT SubclassedControl::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK SubclassedControl::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam, UINT_PTR /*id*/,
                                                 DWORD_PTR self) noexcept {
    auto* control = reinterpret_cast<SubclassedControl*>(self);
    if (message == WM_NCDESTROY) {
        control->Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        if (const std::optional<LRESULT> answer = control->OnMessage(message, wParam, lParam)) {
            return *answer;
        }
    } catch (const std::exception& error) {
        OutputDebugStringA(error.what());
    } catch (...) {
        OutputDebugStringA("unknown exception in a control handler");
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace solvane::ui
