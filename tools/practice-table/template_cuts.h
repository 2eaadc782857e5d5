#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "base/geometry.h"
#include "base/image.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// Template pictures by resource id.
using TemplateSet = std::map<int32_t, Image>;

// Where a template is cut from: a scene that shows its element and the rectangle (inclusive,
// window coordinates) around the place a search finds it.
struct TemplateCut {
    Scene scene;
    Rect rect;
};

// The cut of every template id of AllTemplates() at a display scale; a default cut for any other
// id.
TemplateCut CutFor(int32_t templateId, const DisplayScale& scale = DisplayScale());

// Every template, cut from the renderer's own noiseless output at its listed size, or at a scale
// at that size scaled.
TemplateSet CutAllTemplates(const DisplayScale& scale = DisplayScale());

// The file a template is kept in under a resource folder: "<folder>/<id>.bmp".
std::filesystem::path TemplateFile(const std::filesystem::path& folder, int32_t templateId);

}  // namespace solvane::practice
