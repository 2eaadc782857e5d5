#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "cli/commands.h"

namespace solvane::cli {

namespace {
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

const std::vector<Command>& Commands() {
    return Registry();
}

CommandRegistration::CommandRegistration(Command command) {
    Registry().push_back(command);
}

int Fail(std::string_view message) {
    std::fprintf(stderr, "solvane-cli: %.*s\n", static_cast<int>(message.size()), message.data());
    return 2;
}

int Usage() {
    std::fputs("usage: solvane-cli COMMAND ...\n", stderr);
    std::vector<Command> commands = Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& c : commands) {
        std::fprintf(stderr, "  solvane-cli %.*s\n", static_cast<int>(c.usage.size()),
                     c.usage.data());
    }
    return 2;
}

int RunCommand(std::string_view name, const Args& args) {
    for (const auto& c : Commands()) {
        if (c.name != name) continue;
        // Nothing may escape as a crash: any error becomes one line and status 2.
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
    }
    return Fail("unknown command '" + std::string(name) + "' (run without arguments for the list)");
}

}  // namespace solvane::cli
