// solvane-cli: a diagnostic tool over the portable core, with a stable text interface.
#include "cli/commands.h"

int main(int argc, char** argv) {
    if (argc < 2) return solvane::cli::Usage();
    return solvane::cli::RunCommand(argv[1], solvane::cli::Args(argv + 2, argv + argc));
}
