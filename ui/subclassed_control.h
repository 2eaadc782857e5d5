#pragma once

// A control of the system's classes (a button, a static) whose messages pass through an object
// first: one static subclass procedure finds the object and calls OnMessage; what it leaves goes
// on to the control's own procedure. Nothing thrown by a handler crosses back into the system.

#include "platform/win32/windows_api.h"

#include <optional>

namespace solvane::ui {

class SubclassedControl {
  public:
    SubclassedControl() = default;
    // Detaches from a control that is still alive.
    virtual ~SubclassedControl();
    SubclassedControl(const SubclassedControl&) = delete;
    SubclassedControl& operator=(const SubclassedControl&) = delete;

    // Routes the control's messages through this object, then calls OnAttached. False when the
    // control is null, already routed elsewhere by this object, or the system refuses.
    bool Attach(HWND control);
    // Gives the control its own procedure back.
    void Detach();
    // The control; null while detached.
    HWND Hwnd() const { return hwnd_; }

  protected:
    // Runs once the control is attached (the style changes of an owner-drawn button, say).
    virtual void OnAttached() {}
    // A message for the control; the answer when handled, nothing to pass it on.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The control's own processing of a message, for handlers that act after it.
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self) noexcept;

    HWND hwnd_ = nullptr;
};

}  // namespace solvane::ui
