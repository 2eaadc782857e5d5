#pragma once

// Where the program's own files are: its folder, and the full path of a file named relative to it.

#include <string>
#include <string_view>

namespace solvane {

// The folder of the running program: its executable's path up to, without, the last separator.
// Empty when no profile service is installed or the path has no separator.
std::string ProgramFolder();

// The file name itself when it has a drive; otherwise the file taken relative to the folder, whose
// slashes become backslashes and whose runs of backslashes shrink to one.
std::string MakeFullPath(std::string_view folder, std::string_view fileName);

}  // namespace solvane
