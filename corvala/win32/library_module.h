#pragma once

// Corvala.dll in the process that loaded it: its own module, the folders of the program and of
// the library, and the program's main window.

#include <string>

#include "platform/win32/windows_api.h"

namespace solvane::corvala {

// The module of Corvala.dll itself (not the program that loaded it).
HINSTANCE ThisModule();

// Keeps the library loaded until the process ends: its window procedures must outlive any
// FreeLibrary while one of its windows is open.
void PinThisModule();

// The folder of the running program (the executable, not this library), ending in a backslash;
// empty when the system does not say.
std::wstring ProgramFolder();

// The executable's full path; empty when the system does not say.
std::wstring ProgramPath();

// The folder Corvala.dll itself was loaded from, ending in a backslash.
std::wstring LibraryFolder();

// The top-level window of this process whose title starts with "Solvane", other than the
// library's instructions window: the program's main window. Null when there is none.
HWND FindProgramMainWindow();

}  // namespace solvane::corvala
