#pragma once

// Cuts a user's own template pictures from a screenshot of the game, at the places where the
// game draws them around the anchor, into a folder of <id>.bmp files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/image.h"
#include "engine/table_state.h"
#include "platform/resources.h"
#include "table/game_search_state.h"

namespace solvane {

// The elements a screenshot shows, from element names ("bet call fold", commas allowed; "table"
// is always shown and may be named) or a 26-character state as read and render print it.
// False with a message for an unknown name or a malformed state.
bool ParseShownElements(std::string_view text, TableState& shown, std::string& error);

struct TemplateCalibration {
    std::vector<int32_t> cut;    // written now
    std::vector<int32_t> known;  // already in the folder with this look
    // Saved as further looks, "<id>-<look>": the same element at another fraction of a pixel.
    std::vector<std::string> furtherLooks;
    std::vector<std::string> problems;
};

// Cuts, for every element the shot shows (the table artwork always, on a table), the template
// picture at its place around the anchor. A picture that equals one the folder already holds
// for that place (within the reader's tolerance) is known; a new look takes the place's first
// id that has no file yet; existing files are never replaced. When every id has its picture, a
// new look is saved as a further look of an id (for the artwork only when it mostly agrees with
// a saved look). A place whose picture is plain (nearly one colour) is refused as a problem: the
// element is not there, or the anchor is off. So is a picture the reader would find at more than
// one place of its search area (it might take the wrong one, as a yellow bar cut shorter than
// the bar would put the panel's anchor a pixel off), or not at its own place (it would never
// read it back); a new look then tries the place's next free id, whose size may fit it.
TemplateCalibration CalibrateTemplates(const Image& shot, Point anchor, AnchorKind kind,
                                       const TableState& shown, const std::filesystem::path& folder,
                                       const DisplayScale& scale = DisplayScale());

// The anchor of the table when a search found the yellow bar on it: the point at the yellow
// button's place from the bar, when the table artwork (template 157 from the resources) is
// there; none when the picture is a lobby panel or the artwork is unknown.
std::optional<Point> TableAnchorFromYellowBar(const Image& shot, Point bar,
                                              platform::Resources& resources,
                                              const DisplayScale& scale = DisplayScale());

// The name calibration takes and prints for an element slot ("bet", "play-again").
std::string ElementName(int32_t slot);

// What a reader's template shows and the situation in which the game shows it: "bet, another
// look (...): your turn, with Bet". The home icon says it is the site's.
std::string TemplateDescription(int32_t id);

// The reader's templates the folder still lacks, one line each: the id, its element and the
// situation in which the game shows it.
std::vector<std::string> MissingTemplates(const std::filesystem::path& folder);

}  // namespace solvane
