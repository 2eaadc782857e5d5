#pragma once

// What a bug report says, gathered from the system, the program's files and its main window.

#include "corvala/bug_report_text.h"
#include "platform/win32/windows_api.h"

namespace solvane::corvala {

// The facts as they are now. `openedFrom` may be null; `gameWindow` may be null (no game window
// selected) or a handle that no longer names a window.
BugReportFacts GatherReportFacts(const char* openedFrom, HWND gameWindow);

}  // namespace solvane::corvala
