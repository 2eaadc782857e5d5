#pragma once

// Crops of the window's snapshot for the template searches of one pass or one read. Several
// detectors search the same rectangle (the dialog buttons share one) and most search several
// templates in theirs; while a scope is open each rectangle is cropped once.

#include <cstddef>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "platform/platform.h"

namespace solvane {

class SnapshotRegions {
  public:
    // The rectangle of the window's picture (CaptureRect): cropped once while a scope is open,
    // otherwise afresh at every call. The reference stays valid until the next call or until
    // the scope closes.
    const Image& Crop(platform::WindowHandle window, const Rect& rect);

    // Keeps crops from its construction to its end; the snapshot must not change meanwhile.
    class Scope {
      public:
        explicit Scope(SnapshotRegions& regions) : regions_(regions) { regions_.keeping_ = true; }
        ~Scope() { regions_.Forget(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        SnapshotRegions& regions_;
    };

  private:
    void Forget();
    // A crop of the last scope with the rectangle's size, or an empty image.
    Image SpareOfSize(const Rect& rect);

    // More distinct rectangles than one read searches; beyond it crops are not kept.
    static constexpr std::size_t kMaxKept = 16;

    bool keeping_ = false;
    std::vector<std::pair<Rect, Image>> kept_;
    std::vector<Image> spare_;
    Image scratch_;
};

}  // namespace solvane
