#pragma once

#include <string_view>
#include <vector>

namespace solvane::cli {

// Each subcommand takes the arguments after its name and returns the exit status:
// 0 on success, 2 on a malformed argument or file (after one line on standard error).
using Args = std::vector<std::string_view>;

int RunEval(const Args& args);
int RunAdvise(const Args& args);

// Prints "solvane-cli: <message>" as one line on standard error and returns 2.
int Fail(std::string_view message);

}  // namespace solvane::cli
