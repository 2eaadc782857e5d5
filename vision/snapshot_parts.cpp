#include "vision/snapshot_parts.h"

#include <cstdio>
#include <cstdlib>

#include "base/rect_union.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

const SnapshotPartsScope* innermost = nullptr;
int64_t readsOutside = 0;

}  // namespace

SnapshotPartsScope::SnapshotPartsScope(std::optional<std::span<const Rect>> parts)
    : parts_(parts), outer_(innermost) {
    innermost = this;
}

SnapshotPartsScope::~SnapshotPartsScope() {
    innermost = outer_;
}

void NoteSnapshotRead(const Rect& read) {
    if (innermost == nullptr || !innermost->Parts()) return;
    const Rect picture{0, 0, SnapshotBitmap.Width() - 1, SnapshotBitmap.Height() - 1};
    if (CoveredBy(Intersection(read, picture), *innermost->Parts())) return;
    ++readsOutside;
#ifndef NDEBUG
    std::fprintf(stderr, "snapshot read (%d, %d, %d, %d) outside the captured parts\n", read.left,
                 read.top, read.right, read.bottom);
    std::abort();
#endif
}

int64_t SnapshotReadsOutsideParts() {
    return readsOutside;
}

}  // namespace solvane
