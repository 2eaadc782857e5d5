#pragma once

#include <string_view>
#include <vector>

namespace solvane {

// The words of a line, split at spaces, tabs and carriage returns (a line written on Windows
// keeps its CR); they point into line.
std::vector<std::string_view> SplitWords(std::string_view line);

}  // namespace solvane
