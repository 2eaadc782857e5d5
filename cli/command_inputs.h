#pragma once

#include <filesystem>
#include <string>

#include "platform/resources.h"
#include "settings/settings.h"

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

}  // namespace solvane::cli
