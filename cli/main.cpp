// solvane-cli: a diagnostic tool over the portable core, with a stable text interface.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace {

int Usage() {
    std::fputs("usage: solvane-cli COMMAND ...\n", stderr);
    std::vector<solvane::cli::Command> commands = solvane::cli::Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& c : commands) {
        std::fprintf(stderr, "  solvane-cli %.*s\n", static_cast<int>(c.usage.size()),
                     c.usage.data());
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view name = argv[1];
    const solvane::cli::Args args(argv + 2, argv + argc);
    for (const auto& c : solvane::cli::Commands()) {
        if (c.name != name) continue;
        // Nothing may escape as a crash: any error becomes one line and status 2.
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            return solvane::cli::Fail(e.what());
        }
    }
    return solvane::cli::Fail("unknown command '" + std::string(name) +
                              "' (run without arguments for the list)");
}
