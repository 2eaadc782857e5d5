#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/fake/directory_resources.h"
#include "platform/resources.h"
#include "settings/settings.h"
#include "table/calibration_files.h"

namespace solvane::cli {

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
    ReadingResources(const std::string& templateFolder, const std::string& glyphFile);
    ReadingResources(const ReadingResources&) = delete;
    ReadingResources& operator=(const ReadingResources&) = delete;

    // Why the command cannot read: no templates at all, or a glyph file that cannot be read.
    const std::string& Error() const { return error_; }
    platform::Resources& Resources();
    // One line for each part that is not built-in ("templates: ...", "glyphs: ..."), or empty.
    std::string Description();

  private:
    std::unique_ptr<platform::DirectoryResources> builtIn_;
    std::unique_ptr<FolderOverResources> own_;
    std::unique_ptr<CalibrationScope> glyphs_;
    std::string error_;
};

}  // namespace solvane::cli
