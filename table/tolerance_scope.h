#pragma once

#include <cstdint>

#include "vision/vision_state.h"

namespace solvane {

// Sets MatchTolerance for the searches of one detector or anchor test and puts it back to 0,
// the value every search of the reader expects to find between searches.
class ToleranceScope {
  public:
    explicit ToleranceScope(int32_t tolerance) { MatchTolerance = tolerance; }
    ~ToleranceScope() { MatchTolerance = 0; }
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;
};

}  // namespace solvane
