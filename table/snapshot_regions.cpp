#include "table/snapshot_regions.h"

#include <algorithm>

#include "vision/capture.h"

namespace solvane {

const Image& SnapshotRegions::Crop(platform::WindowHandle window, const Rect& rect) {
    if (!keeping_) {
        CaptureRect(window, rect.left, rect.top, rect.right, rect.bottom, scratch_, false);
        return scratch_;
    }
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&rect](const auto& entry) { return entry.first == rect; });
    if (found != kept_.end()) return found->second;
    // Earlier references must survive a later crop, so the entries never move.
    kept_.reserve(kMaxKept);
    if (kept_.size() == kMaxKept) {
        CaptureRect(window, rect.left, rect.top, rect.right, rect.bottom, scratch_, false);
        return scratch_;
    }
    kept_.emplace_back(rect, SpareOfSize(rect));
    Image& crop = kept_.back().second;
    CaptureRect(window, rect.left, rect.top, rect.right, rect.bottom, crop, false);
    return crop;
}

Image SnapshotRegions::SpareOfSize(const Rect& rect) {
    const auto fits = [&rect](const Image& image) {
        return image.Width() == rect.right - rect.left + 1 &&
               image.Height() == rect.bottom - rect.top + 1;
    };
    const auto found = std::find_if(spare_.begin(), spare_.end(), fits);
    if (found == spare_.end()) return Image{};
    Image spare = std::move(*found);
    spare_.erase(found);
    return spare;
}

void SnapshotRegions::Forget() {
    keeping_ = false;
    // A pass crops the same places again, in a scope or two: their storage waits for it, the
    // latest first, as many as two scopes hold.
    for (auto& entry : kept_) spare_.insert(spare_.begin(), std::move(entry.second));
    if (spare_.size() > 2 * kMaxKept) spare_.resize(2 * kMaxKept);
    kept_.clear();
}

}  // namespace solvane
