#include "table/template_cache.h"

#include <algorithm>
#include <map>

#include "platform/platform.h"
#include "table/detector_catalog.h"
#include "vision/bitmaps.h"

namespace solvane {

namespace {

struct TemplateCache {
    const platform::Resources* source = nullptr;
    std::map<int32_t, Image> images;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

}  // namespace

const Image& CachedTemplate(int32_t id) {
    TemplateCache& cache = Cache();
    const platform::Resources* current = platform::Current().resources;
    if (current != cache.source) {
        cache.images.clear();
        cache.source = current;
    }
    const auto found = cache.images.find(id);
    if (found != cache.images.end()) return found->second;
    return cache.images.emplace(id, LoadTemplateBitmap(id)).first->second;
}

std::vector<int32_t> ReaderTemplateIds() {
    std::vector<int32_t> ids{kTablePieceTemplate, kSecondTablePieceTemplate, kHomeIconTemplate};
    ids.insert(ids.end(), std::begin(kYellowBarTemplates), std::end(kYellowBarTemplates));
    for (const ElementDetector& detector : DetectorsInReadOrder()) {
        ids.insert(ids.end(), detector.templates.begin(), detector.templates.end());
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<int32_t> PreloadTemplates() {
    std::vector<int32_t> missing;
    for (const int32_t id : ReaderTemplateIds()) {
        if (CachedTemplate(id).Empty()) missing.push_back(id);
    }
    return missing;
}

}  // namespace solvane
