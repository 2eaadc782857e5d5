#pragma once

#include <string_view>
#include <vector>

namespace solvane::cli {

// Each subcommand takes the arguments after its name and returns the exit status:
// 0 on success, 2 on a malformed argument or file (after one line on standard error).
using Args = std::vector<std::string_view>;
using CommandFunction = int (*)(const Args& args);

struct Command {
    std::string_view name;
    CommandFunction run;
    std::string_view usage;
};

// Subcommands register themselves from their own file:
//   const CommandRegistration kRegistration{{"eval", &RunEval, "eval C0 ... C6"}};
const std::vector<Command>& Commands();
struct CommandRegistration {
    explicit CommandRegistration(Command command);
};

// Prints "solvane-cli: <message>" as one line on standard error and returns 2.
int Fail(std::string_view message);

// The list of commands with their usage on standard error; returns 2.
int Usage();
// Runs the command of that name with its arguments and returns its exit status; an unknown name
// or an exception escaping the command fails with one line.
int RunCommand(std::string_view name, const Args& args);

}  // namespace solvane::cli
