#pragma once

// A top-level window of a class of its own whose messages go to a C++ object: the object is bound
// at WM_NCCREATE and told at WM_NCDESTROY, and no exception leaves the window procedure. With
// the few placement helpers such a window needs.

#include "platform/win32/gdi_handles.h"
#include "platform/win32/windows_api.h"

namespace solvane::ui {

// The user's message font, the one dialogs use; null when the system gives none.
platform::win32::GdiObject<HFONT> MessageFont();

// A length in pixels at 96 dots per inch, scaled to the screen's.
int Scaled(int pixels);

// A rectangle of about this size, centred in the desktop's work area and no larger than it.
RECT CentredOnWorkArea(int width, int height);

// Shows a window that already exists in front, restored when it was minimised.
void BringToFront(HWND window);

class TopLevelWindow {
  public:
    TopLevelWindow() = default;
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;
    virtual ~TopLevelWindow() = default;

    HWND Handle() const { return window_; }

  protected:
    // Registers the class in `module` on first use and makes the window, centred on the work
    // area, owned by `owner` (which may be null) and shown in the task bar. A library passes its
    // own module, whose code the class's procedure is. False when either step fails.
    bool Create(HINSTANCE module, const wchar_t* className, const wchar_t* title, HWND owner,
                int width, int height);

    // One message; whatever is not handled goes to DefWindowProc.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // After WM_NCDESTROY, the window is gone: the owner of this object may delete it here.
    virtual void OnDestroyed() = 0;

    // A child control with the given class, text, style and id, in the message font.
    HWND AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id) const;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;

    HWND window_ = nullptr;
    HINSTANCE module_ = nullptr;
    platform::win32::GdiObject<HFONT> font_;
};

}  // namespace solvane::ui
