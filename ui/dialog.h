#pragma once

// A resource dialog driven by one static dialog procedure: the object is bound to its window at
// WM_INITDIALOG, one switch unpacks each message and calls a small virtual handler, and nothing
// thrown by a handler crosses back into the system.

#include "platform/win32/windows_api.h"

#include <optional>

namespace solvane::ui {

class Dialog {
  public:
    // The dialog of this template of the running program, owned by parent (null: none).
    Dialog(int templateId, HWND parent);
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog modally until EndDialog; the value given to EndDialog, or -1 when the
    // dialog could not be made.
    INT_PTR DoModal();
    // The dialog's window; null before WM_INITDIALOG and after the window is gone.
    HWND Hwnd() const { return hwnd_; }
    // The child control with this id; null when there is none.
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

  protected:
    // Ends the modal loop with this result.
    void EndDialog(INT_PTR result);

    // WM_INITDIALOG; true lets the system give the focus to the first control.
    virtual bool OnInitDialog() { return true; }
    // WM_COMMAND; true when handled. Unhandled IDOK and IDCANCEL end the dialog.
    virtual bool OnCommand(int id, int notifyCode);
    // WM_TIMER. The message always goes on to the default processing afterwards.
    virtual void OnTimer(UINT_PTR id);
    // WM_PAINT; true when the handler painted (and so validated the window).
    virtual bool OnPaint() { return false; }
    // WM_ERASEBKGND; the answer when handled (non-zero: erased), nothing for the default.
    virtual std::optional<LRESULT> OnEraseBkgnd(HDC dc);
    // WM_SIZE with the new client size.
    virtual void OnSize(UINT type, int width, int height);
    // WM_CLOSE; true when handled, else the default turns it into IDCANCEL.
    virtual bool OnClose() { return false; }
    // WM_SYSCOMMAND; true to stop the default processing.
    virtual bool OnSysCommand(WPARAM command);
    // WM_QUERYDRAGICON; null for the default.
    virtual HICON OnQueryDragIcon() { return nullptr; }
    // Any other message; the answer when handled, nothing for the default.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    // Gives a message's result to the dialog manager and reports the message as handled.
    INT_PTR Answer(LRESULT result);

    int templateId_;
    HWND parent_;
    HWND hwnd_ = nullptr;
};

}  // namespace solvane::ui
