#pragma once

// The window that shows the program's instructions.

#include <string>

namespace solvane::corvala {

// Opens the instructions window, or brings the open one to the front.
void ShowHelpWindow();

// The instructions: Solvane-Help.txt beside the program or beside this library when there is one,
// else the copy compiled into the library. UTF-8.
std::string HelpText();

}  // namespace solvane::corvala
