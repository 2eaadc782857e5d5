#pragma once

// Completeness is proven by reading, not by counting ids: after a cut, the shot is read back
// with the set, and every element the user says it shows that the set does not find there is a
// look the set still lacks, whatever files it holds.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/display_scale.h"
#include "base/image.h"
#include "calibration/glyph_calibration.h"
#include "calibration/still_picture.h"
#include "engine/table_state.h"
#include "platform/resources.h"

namespace solvane {

struct SetReadBack {
    // The anchor the set's search finds on the shot; none when it finds none.
    std::optional<AnchorAt> found;
    // The search finds the anchor the cut was made around (on a table that shows the yellow
    // button, its bar at the button's place counts: the reader then reads the table from it).
    bool anchorAgrees = false;
    // The shown elements (TableElement slots) the set does not find around that anchor.
    std::vector<int32_t> notFound;

    // One line each for the user: the anchor when it does not agree, and each element not found.
    std::vector<std::string> Lines(const AnchorAt& anchor) const;
};

// Reads the shot back with the set (templates: a calibration folder over the built-in pictures)
// around the anchor the cut was made at. Uses the reader's process-wide state meanwhile.
SetReadBack ReadBackWithSet(const Image& shot, const AnchorAt& anchor, const TableState& shown,
                            platform::Resources* templates, const DisplayScale& scale);

// Reads the cards of the shot back around a table anchor with the glyph file's sets (the
// built-in ones at the scale while there is no file): one line for each card typed that does not
// read as typed. Uses the reader's process-wide state and glyph table meanwhile.
std::vector<std::string> ReadBackCards(const Image& shot, const AnchorAt& anchor,
                                       const CardLabels& cards,
                                       const std::filesystem::path& glyphFile,
                                       const DisplayScale& scale);

}  // namespace solvane
