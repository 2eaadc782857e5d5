#include "table/live_calibration.h"

#include "base/debug_log.h"

namespace solvane {

LiveCalibration::LiveCalibration(const CalibrationPaths& paths, const DisplayScale& reading)
    : reading_(reading),
      builtIn_(platform::Current().resources),
      scope_(std::make_unique<CalibrationScope>(paths, reading)) {}

void LiveCalibration::Request(const CalibrationPaths& paths) {
    pending_ = paths;
}

bool LiveCalibration::ApplyPending() {
    if (!pending_) return false;
    const CalibrationPaths paths = *pending_;
    pending_.reset();
    // The old scope first: it put back the services it found, which the new one then builds on.
    scope_.reset();
    scope_ = std::make_unique<CalibrationScope>(paths, reading_);
    DebugLog("Calibration replaced while running");
    return true;
}

}  // namespace solvane
