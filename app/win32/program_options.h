#pragma once

// The modal "Program options" dialog over the settings.

#include "platform/win32/windows_api.h"

namespace solvane {

// Runs the dialog owned by owner, with the play and browse icons on its sound buttons; true when
// it closed with OK, which has written the settings file.
bool RunProgramOptions(HWND owner, HICON playIcon, HICON folderIcon);

}  // namespace solvane
