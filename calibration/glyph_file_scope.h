#pragma once

// Reading cards with a user's glyph file for a while: the teach flow reads a picture back with
// the glyphs cut so far, then gives the program its own table again.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/display_scale.h"

namespace solvane {

class GlyphFileScope {
  public:
    // The file's sets over the built-in ones; without the file (or when it cannot be read, which
    // Error() tells) the built-in glyphs as drawn at the scale.
    GlyphFileScope(const std::filesystem::path& file, const DisplayScale& scale);
    // Puts back the table in use before.
    ~GlyphFileScope();
    GlyphFileScope(const GlyphFileScope&) = delete;
    GlyphFileScope& operator=(const GlyphFileScope&) = delete;

    const std::string& Error() const { return error_; }

  private:
    std::vector<int32_t> saved_;
    bool savedOwn_ = false;
    std::string error_;
};

}  // namespace solvane
