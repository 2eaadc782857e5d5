#pragma once

// Gives a top-level window that is not a dialog the keyboard of one (Tab and Shift+Tab through
// the controls, arrow keys within a group, Alt with a mnemonic, Enter and Esc), whatever message
// loop runs it: the loop of a modal dialog offers keys to its own dialog only. A message hook of
// the thread hands every keyboard message for the window or one of its controls to
// IsDialogMessage before the loop sees it. Esc then arrives as WM_COMMAND IDCANCEL, Enter as
// IDOK (or the default button's id). UI thread only.

#include "platform/win32/windows_api.h"

namespace solvane::ui {

class DialogKeyboard {
  public:
    // Installs the hook for the window; nothing when window is null.
    explicit DialogKeyboard(HWND window);
    // Removes the window, and the hook with the last one.
    ~DialogKeyboard();
    DialogKeyboard(const DialogKeyboard&) = delete;
    DialogKeyboard& operator=(const DialogKeyboard&) = delete;

  private:
    HWND window_;
};

}  // namespace solvane::ui
