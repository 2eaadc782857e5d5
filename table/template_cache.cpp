#include "table/template_cache.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/debug_log.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "table/detector_catalog.h"

namespace solvane {

namespace {

struct CachedEntry {
    Image image;
    std::vector<Image> furtherLooks;
    // The reason of the last failed load; empty once loaded.
    std::string error;
    bool resampled = false;
    std::vector<TemplateEnvelope> envelopes;
    int32_t envelopeTolerance = -1;
};

struct TemplateCache {
    uint64_t generation = 0;
    std::map<int32_t, CachedEntry> entries;
    std::optional<bool> anyFurtherLooks;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

std::string WhyNotLoaded(const platform::Resources* resources) {
    if (resources == nullptr) return "no resources installed";
    std::string why = resources->LastError();
    return why.empty() ? std::string("missing or unreadable") : why;
}

void Load(int32_t id, CachedEntry& entry) {
    platform::Resources* const resources = platform::Current().resources;
    entry.image = resources != nullptr ? resources->LoadBitmap(id) : Image{};
    if (!entry.image.Empty()) {
        entry.error.clear();
        entry.resampled = resources->Resampled(id);
        entry.furtherLooks.clear();
        for (int32_t look = 1; look <= kMaxFurtherLooks; ++look) {
            Image further = resources->LoadFurtherLook(id, look);
            if (further.Empty()) break;
            entry.furtherLooks.push_back(std::move(further));
        }
        return;
    }
    std::string why = WhyNotLoaded(resources);
    // Every search retries; the log hears of a failure once, and again only when it changes.
    if (why != entry.error) DebugLog("Template %d not loaded: %s", id, why.c_str());
    entry.error = std::move(why);
}

CachedEntry& EntryOf(int32_t id) {
    TemplateCache& cache = Cache();
    if (cache.generation != platform::ServicesGeneration()) {
        cache.entries.clear();
        cache.anyFurtherLooks.reset();
        cache.generation = platform::ServicesGeneration();
    }
    return cache.entries[id];
}

}  // namespace

const Image& CachedTemplate(int32_t id) {
    CachedEntry& entry = EntryOf(id);
    if (entry.image.Empty()) Load(id, entry);
    return entry.image;
}

bool CachedTemplateResampled(int32_t id) {
    return CachedTemplate(id).Empty() ? false : EntryOf(id).resampled;
}

std::span<const Image> CachedFurtherLooks(int32_t id) {
    CachedEntry& entry = EntryOf(id);
    if (entry.image.Empty()) Load(id, entry);
    return entry.furtherLooks;
}

std::span<const TemplateEnvelope> CachedEnvelopes(int32_t id, int32_t tolerance) {
    CachedEntry& entry = EntryOf(id);
    if (entry.image.Empty()) Load(id, entry);
    if (entry.image.Empty()) return {};
    if (entry.envelopeTolerance != tolerance) {
        entry.envelopes.clear();
        entry.envelopes.emplace_back(entry.image, tolerance);
        for (const Image& look : entry.furtherLooks) entry.envelopes.emplace_back(look, tolerance);
        entry.envelopeTolerance = tolerance;
    }
    return entry.envelopes;
}

bool CachedSetHasFurtherLooks() {
    EntryOf(kTablePieceTemplate);  // brings the cache to the services' generation
    std::optional<bool>& any = Cache().anyFurtherLooks;
    if (!any) {
        const std::vector<int32_t> ids = ReaderTemplateIds();
        any = std::any_of(ids.begin(), ids.end(),
                          [](int32_t id) { return !CachedFurtherLooks(id).empty(); });
    }
    return *any;
}

std::string TemplateLoadError(int32_t id) {
    return EntryOf(id).error;
}

std::vector<int32_t> ReaderTemplateIds() {
    std::vector<int32_t> ids{kTablePieceTemplate, kSecondTablePieceTemplate, kHomeIconTemplate};
    ids.insert(ids.end(), std::begin(kYellowBarTemplates), std::end(kYellowBarTemplates));
    for (const ElementDetector& detector : AllDetectors()) {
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
