#pragma once

#include <string>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/image.h"
#include "table/game_search_state.h"

namespace solvane::cli {

struct LiveReadRequest {
    std::string ini;        // settings file; defaults when empty
    std::string resources;  // template folder over the program's own bitmaps; none when empty
    std::string glyphs;     // glyph file in place of the built-in sets; none when empty
    std::string save;       // where to write the captured picture; nothing when empty
};

// Reads the table from the live desktop through the real services, as the monitor does: up to
// a full sweep of search passes half a second apart, one read, the engine's advice. Without a
// template folder and a glyph file, the calibration beside the program is used when there is
// one. Prints the reading report, the calibration in use, and returns the exit status (2 when a
// template is missing, the glyph file is bad or --save fails).
int ReadLiveScreen(const LiveReadRequest& request);

// The game as the live desktop shows it now, for calibration: the game window's capture (the
// whole screen when no window was chosen) and the anchor when the search found it.
struct LiveGamePicture {
    Image picture;
    bool areaFound = false;
    Point anchor;
    AnchorKind kind = AnchorKind::TableAnchor;
    // The system's display scale, at which the game was searched.
    DisplayScale scale;
};

// Searches the live desktop as ReadLiveScreen does, with the templates of the folder (when it
// exists) over the program's own. False with the reason when a template is missing or nothing
// could be captured.
bool CaptureLiveGame(const std::string& templateFolder, LiveGamePicture& out, std::string& error);

}  // namespace solvane::cli
