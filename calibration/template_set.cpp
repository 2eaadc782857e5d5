#include "calibration/template_set.h"

#include <system_error>

namespace solvane {

TemplateSet::TemplateSet(const std::filesystem::path& folder, platform::Resources* builtIn,
                         const DisplayScale& scale) {
    if (builtIn != nullptr) scaled_ = std::make_unique<ScaledTemplateResources>(builtIn, scale);
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
        own_ = std::make_unique<FolderOverResources>(folder, scaled_.get());
        own_->SetScales(TemplateFolderScale(folder).value_or(scale), scale);
    }
}

platform::Resources* TemplateSet::Resources() {
    if (own_) return own_.get();
    return scaled_.get();
}

}  // namespace solvane
