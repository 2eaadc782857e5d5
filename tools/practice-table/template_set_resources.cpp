#include "tools/practice-table/template_set_resources.h"

namespace solvane::practice {

Image TemplateSetResources::LoadBitmap(int32_t id) {
    const auto found = templates_.find(id);
    if (found == templates_.end() || found->second.Empty()) {
        error_ = "template " + std::to_string(id) + " is not in the set";
        return Image{};
    }
    error_.clear();
    return found->second;
}

}  // namespace solvane::practice
