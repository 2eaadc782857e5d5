#pragma once

// A snapshot taken in parts: while the game area is held, a pass captures only the rectangles its
// reading looks at, and the rest of SnapshotBitmap holds whatever an earlier capture left there.
// While a scope names the parts, every read of the snapshot is checked to lie within them.

#include <cstdint>
#include <optional>
#include <span>

#include "base/geometry.h"

namespace solvane {

class SnapshotPartsScope {
  public:
    // Until the scope ends only the parts (inclusive rectangles of SnapshotBitmap) hold captured
    // pixels; no parts means the whole picture does. Scopes nest; the innermost one counts.
    explicit SnapshotPartsScope(std::optional<std::span<const Rect>> parts);
    ~SnapshotPartsScope();
    SnapshotPartsScope(const SnapshotPartsScope&) = delete;
    SnapshotPartsScope& operator=(const SnapshotPartsScope&) = delete;

    const std::optional<std::span<const Rect>>& Parts() const { return parts_; }

  private:
    std::optional<std::span<const Rect>> parts_;
    const SnapshotPartsScope* outer_;
};

// Called by every read of SnapshotBitmap with the inclusive rectangle read. With a scope open, a
// read that takes pixels of the snapshot outside its parts (pixels beyond the snapshot read black
// either way) is a reader looking where the pass did not capture: it is counted, and a debug
// build stops there.
void NoteSnapshotRead(const Rect& read);

// Reads counted so far in this process.
int64_t SnapshotReadsOutsideParts();

}  // namespace solvane
