#pragma once

#include <string>

namespace solvane::cli {

struct LiveReadRequest {
    std::string ini;        // settings file; defaults when empty
    std::string resources;  // template folder; the program's own bitmaps when empty
    std::string save;       // where to write the captured picture; nothing when empty
};

// Reads the table from the live desktop through the real services, as the monitor does: up to
// a full sweep of search passes half a second apart, one read, the engine's advice. Prints the
// reading report and returns the exit status (2 when a template is missing or --save fails).
int ReadLiveScreen(const LiveReadRequest& request);

}  // namespace solvane::cli
