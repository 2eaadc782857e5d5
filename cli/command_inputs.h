#pragma once

#include <filesystem>
#include <string>

#include "settings/settings.h"

namespace solvane::cli {

// The settings of an INI file, read through the file-backed profile for this one load;
// defaults for keys or a file that are missing.
SettingsValues LoadSettingsFrom(const std::string& iniPath);

// The template folder res/bitmaps of the current folder or of the nearest folder above it;
// empty when there is none.
std::filesystem::path FindTemplateFolder();

}  // namespace solvane::cli
