#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/display_scale.h"
#include "platform/fake/directory_resources.h"
#include "platform/resources.h"
#include "settings/settings.h"
#include "table/calibration_files.h"
#include "table/scaled_template_resources.h"

namespace solvane::cli {

// The value of --scale: a factor (1.5) or a percent (150%); an error text for anything else.
std::string ParseScaleOption(const std::string& value, DisplayScale& scale);

// The options of every command that reads a picture: --ini FILE, --res DIR, --glyphs FILE and
// --scale S.
struct ReadingOptions {
    std::string ini;
    std::string resources;
    std::string glyphs;
    DisplayScale scale;
};

// When args[i] is one of the reading options, takes its value, moves i onto it and returns true;
// `error` says when the value is missing or malformed. False for any other argument.
bool TakeReadingOption(const std::vector<std::string_view>& args, size_t& i,
                       ReadingOptions& options, std::string& error);

// The settings of an INI file, read through the file-backed profile for this one load;
// defaults for keys or a file that are missing.
SettingsValues LoadSettingsFrom(const std::string& iniPath);

// The template folder res/bitmaps of the current folder or of the nearest folder above it;
// empty when there is none.
std::filesystem::path FindTemplateFolder();

// Loads every template the reader searches for through the installed resources: empty when all
// loaded, else each missing or bad one with its file and the reason, for a refusal to run blind.
std::string TemplateProblems();
// The same for these resources alone, before they serve a reader.
std::string TemplateProblems(platform::Resources& resources);

// The template pictures and glyphs of a reading command: the built-in res/bitmaps found from the
// current folder, a --res folder over them (its pictures in place of the built-in ones with the
// same ids), and a --glyphs file whose sets take the place of the built-in sets while this lives.
class ReadingResources {
  public:
    // At a display scale the built-in pictures and glyphs are the scale's own (the nearest set
    // resampled when it has none); a --res folder's pictures are resampled from the scale its
    // scale file names when that differs.
    ReadingResources(const std::string& templateFolder, const std::string& glyphFile,
                     const DisplayScale& scale = DisplayScale());
    ~ReadingResources();
    ReadingResources(const ReadingResources&) = delete;
    ReadingResources& operator=(const ReadingResources&) = delete;

    // Why the command cannot read: no templates at all, or a glyph file that cannot be read.
    const std::string& Error() const { return error_; }
    platform::Resources& Resources();
    // One line for each part that is not built-in ("templates: ...", "glyphs: ..."), or empty.
    std::string Description();

  private:
    DisplayScale scale_;
    DisplayScale folderScale_;
    std::unique_ptr<platform::DirectoryResources> builtIn_;
    std::unique_ptr<ScaledTemplateResources> scaledBuiltIn_;
    std::unique_ptr<FolderOverResources> own_;
    bool scaledGlyphs_ = false;
    std::unique_ptr<CalibrationScope> glyphs_;
    std::string error_;
};

}  // namespace solvane::cli
