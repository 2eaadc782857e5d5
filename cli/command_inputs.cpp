#include "cli/command_inputs.h"

#include "platform/platform.h"
#include "settings/config.h"
#include "settings/ini_profile_file.h"
#include "table/template_cache.h"
#include "vision/active_glyph_table.h"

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

std::string ParseScaleOption(const std::string& value, DisplayScale& scale) {
    const std::optional<DisplayScale> parsed = DisplayScale::Parse(value);
    if (!parsed) return "--scale takes 1 to 2.5 or 100% to 250%, got '" + value + "'";
    scale = *parsed;
    return {};
}

bool TakeReadingOption(const std::vector<std::string_view>& args, size_t& i,
                       ReadingOptions& options, std::string& error) {
    const std::string_view arg = args[i];
    std::string* const text = arg == "--ini"      ? &options.ini
                              : arg == "--res"    ? &options.resources
                              : arg == "--glyphs" ? &options.glyphs
                                                  : nullptr;
    if (text == nullptr && arg != "--scale") return false;
    if (i + 1 >= args.size()) {
        error = std::string(arg) + " needs a value";
        return true;
    }
    const std::string value(args[++i]);
    if (text != nullptr)
        *text = value;
    else
        error = ParseScaleOption(value, options.scale);
    return true;
}

ReadingResources::ReadingResources(const std::string& templateFolder, const std::string& glyphFile,
                                   const DisplayScale& scale)
    : scale_(scale) {
    const std::filesystem::path builtIn = FindTemplateFolder();
    if (!builtIn.empty()) {
        builtIn_ = std::make_unique<platform::DirectoryResources>(builtIn);
        scaledBuiltIn_ = std::make_unique<ScaledTemplateResources>(builtIn_.get(), scale);
    }
    if (!templateFolder.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(templateFolder, error)) {
            error_ = templateFolder + ": no such template folder";
            return;
        }
        const std::optional<DisplayScale> cutAt = TemplateFolderScale(templateFolder);
        if (!cutAt) {
            error_ = templateFolder + ": " + kTemplateScaleFile + " names no scale";
            return;
        }
        folderScale_ = *cutAt;
        own_ = std::make_unique<FolderOverResources>(templateFolder, scaledBuiltIn_.get());
        own_->SetScales(*cutAt, scale);
    } else if (!builtIn_) {
        error_ = "no template folder res/bitmaps here or above (give one with --res DIR)";
        return;
    }
    if (!glyphFile.empty()) {
        glyphs_ = std::make_unique<CalibrationScope>(std::filesystem::path(glyphFile), scale);
        error_ = glyphs_->Error();
    } else if (!scale.IsUnit()) {
        UseBuiltInGlyphTableAt(scale);
        scaledGlyphs_ = true;
    }
}

ReadingResources::~ReadingResources() {
    if (scaledGlyphs_) UseBuiltInGlyphTable();
}

platform::Resources& ReadingResources::Resources() {
    if (own_) return *own_;
    return *scaledBuiltIn_;
}

std::string ReadingResources::Description() {
    std::string text;
    if (own_) {
        text.append("templates: ").append(own_->Folder().string()).append(" (");
        text.append(std::to_string(own_->FolderTemplateCount())).append(" of ");
        text.append(std::to_string(ReaderTemplateIds().size()));
        text.append(builtIn_ ? ", the others built-in)" : ")");
        if (!(folderScale_ == scale_)) {
            text.append(", cut at ").append(folderScale_.Name()).append(" and resampled to ");
            text.append(scale_.Name());
        }
        text.append("\n");
    }
    if (scaledBuiltIn_ && scaledBuiltIn_->SetPercent() != scale_.Percent()) {
        text.append("templates: built-in ").append(scaledBuiltIn_->Description()).append("\n");
    }
    if (glyphs_) text.append(glyphs_->Description());
    return text;
}

}  // namespace solvane::cli
