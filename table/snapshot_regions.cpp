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
    kept_.emplace_back(rect, Image{});
    Image& crop = kept_.back().second;
    CaptureRect(window, rect.left, rect.top, rect.right, rect.bottom, crop, false);
    return crop;
}

void SnapshotRegions::Forget() {
    keeping_ = false;
    kept_.clear();
}

}  // namespace solvane
