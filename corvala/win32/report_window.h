#pragma once

// The "Send Bug Report" window: the gathered report, a box for the user's own words, and buttons
// to save or copy both. Nothing is sent anywhere; the user passes the text on by hand.

#include "platform/win32/windows_api.h"

namespace solvane::corvala {

// Opens the report window, or refreshes the open one with what is true now and brings it to the
// front. `openedFrom` may be null, and so may `gameWindow` (no game window selected).
void ShowReportWindow(const char* openedFrom, HWND gameWindow);

}  // namespace solvane::corvala
