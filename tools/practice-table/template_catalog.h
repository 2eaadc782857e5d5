#pragma once

#include <cstdint>
#include <span>

namespace solvane::practice {

// One screen template picture of the program's resources: its id and its size in pixels.
struct TemplateInfo {
    int32_t id = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Every template, in id order: 157, 166 to 183, 988, 996 to 998.
std::span<const TemplateInfo> AllTemplates();
// The template of that id; a zero-sized entry when the id is not a template.
TemplateInfo TemplateById(int32_t id);

}  // namespace solvane::practice
