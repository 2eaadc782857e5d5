#include "table/template_cache.h"

#include <map>

#include "platform/platform.h"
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

}  // namespace solvane
