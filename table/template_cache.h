#pragma once

// The template pictures of the table reader, loaded once. A read searches some twenty templates;
// loading each from the resources at every search would cost more than the searches themselves.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/image.h"
#include "vision/envelope_search.h"

namespace solvane {

// The template with this resource id from the installed resources service, loaded at the first
// request and kept. A load that fails answers an empty picture and is tried again at the next
// request, so a template that turns up later is used; each new reason for the failure goes to the
// debug log. Installing services empties the cache. The reference stays valid until then. UI
// thread only.
const Image& CachedTemplate(int32_t id);

// Whether the cached template was resampled from a set drawn for another display scale.
bool CachedTemplateResampled(int32_t id);

// The further looks of the template with this id that the resources hold (a user's calibration
// may save some; the built-in pictures have none), loaded with the template and kept alike.
// Searches try them, in order, after the template's own picture.
std::span<const Image> CachedFurtherLooks(int32_t id);
// Whether any template the reader uses holds a further look: the set is a calibration of a
// drawing whose looks vary.
bool CachedSetHasFurtherLooks();
// The envelopes (TemplateEnvelope) of the template and of each further look, at this
// tolerance; made at first use and kept with the pictures.
std::span<const TemplateEnvelope> CachedEnvelopes(int32_t id, int32_t tolerance);

// At most this many further looks of one template are loaded.
inline constexpr int32_t kMaxFurtherLooks = 16;

// Why the template with this id is not loaded, naming the file or resource; empty when it is
// loaded or was never asked for.
std::string TemplateLoadError(int32_t id);

// Every template the reader searches for (detectors, anchors, home icon), each once, ascending.
std::vector<int32_t> ReaderTemplateIds();

// Loads every reader template into the cache now, so that a program can refuse to start blind:
// the ids that are missing or unreadable (TemplateLoadError says why), empty when all loaded.
std::vector<int32_t> PreloadTemplates();

}  // namespace solvane
