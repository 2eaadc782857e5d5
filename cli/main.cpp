// solvane-cli: a diagnostic tool over the portable core, with a stable text interface.
#include <cstdio>
#include <exception>
#include <string_view>

#include "cli/commands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(const solvane::cli::Args&);
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"eval", &solvane::cli::RunEval, "eval [C0 C1 C2 C3 C4 C5 C6]   (no cards: hands from stdin)"},
    {"advise", &solvane::cli::RunAdvise, "advise STATE [C0 ... C6]"},
};

int Usage() {
    std::fputs("usage: solvane-cli COMMAND ...\n", stderr);
    for (const Command& c : kCommands)
        std::fprintf(stderr, "  solvane-cli %.*s\n", static_cast<int>(c.usage.size()),
                     c.usage.data());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view name = argv[1];
    solvane::cli::Args args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (c.name != name) continue;
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            return solvane::cli::Fail(e.what());
        }
    }
    return Usage();
}
