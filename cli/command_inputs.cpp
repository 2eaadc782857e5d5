#include "cli/command_inputs.h"

#include "platform/platform.h"
#include "settings/config.h"
#include "settings/ini_profile_file.h"
#include "table/template_cache.h"

namespace solvane::cli {

SettingsValues LoadSettingsFrom(const std::string& iniPath) {
    settings::IniProfileFile profile;
    platform::Services services = platform::Current();
    services.profile = &profile;
    const platform::ServicesScope scope(services);
    return ReadSettings(CConfig(iniPath));
}

std::filesystem::path FindTemplateFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    while (!error && !folder.empty()) {
        const std::filesystem::path candidate = folder / "res" / "bitmaps";
        if (std::filesystem::exists(candidate / "157.bmp", error)) return candidate;
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

std::string TemplateProblems() {
    std::string text;
    for (const int32_t id : PreloadTemplates()) {
        if (!text.empty()) text.append("; ");
        text.append("template ").append(std::to_string(id)).append(": ");
        text.append(TemplateLoadError(id));
    }
    return text;
}

std::string TemplateProblems(platform::Resources& resources) {
    const platform::ServicesScope scope({.resources = &resources});
    return TemplateProblems();
}

}  // namespace solvane::cli
