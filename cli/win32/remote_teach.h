#pragma once

// solvane-cli remote teach: drives the running Solvane.exe's teach window step by step.

#include "cli/commands.h"

namespace solvane::cli {

// The arguments after "remote teach"; the exit status.
int RunRemoteTeach(const Args& args);

// One line of usage.
inline constexpr char kRemoteTeachUsage[] =
    "remote teach open|close | remote teach press NAME | remote teach do \"STEP\" | "
    "remote teach choose NAME INDEX | remote teach read NAME (several steps may follow in one "
    "call)";

}  // namespace solvane::cli
