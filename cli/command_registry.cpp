#include <cstdio>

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

}  // namespace solvane::cli
