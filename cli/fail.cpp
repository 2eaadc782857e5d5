#include <cstdio>

#include "cli/commands.h"

namespace solvane::cli {

int Fail(std::string_view message) {
    std::fprintf(stderr, "solvane-cli: %.*s\n", static_cast<int>(message.size()), message.data());
    return 2;
}

}  // namespace solvane::cli
