#pragma once

// The calibration of a running program, which the user may replace while it runs (the teach
// window's "Use this set"). A reading must never see its pictures or glyphs change under it, so a
// new set only waits as a request until the program applies it at a point where no reading is
// under way. UI thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/display_scale.h"
#include "table/calibration_files.h"

namespace solvane {

class LiveCalibration {
  public:
    // Puts the calibration of paths in place at once, for a reading at this scale.
    LiveCalibration(const CalibrationPaths& paths, const DisplayScale& reading);
    LiveCalibration(const LiveCalibration&) = delete;
    LiveCalibration& operator=(const LiveCalibration&) = delete;

    // Asks for the calibration of paths (the same paths again reload their files); it takes the
    // place of the one in use at the next ApplyPending(). A later request replaces this one.
    void Request(const CalibrationPaths& paths);
    bool Pending() const { return pending_.has_value(); }
    // Puts the requested calibration in place, the old one removed first so that scopes end in
    // the order they began; true when there was a request.
    bool ApplyPending();
    // The calibration in use.
    const CalibrationScope& Current() const { return *scope_; }
    // The template pictures that were installed when this began, beneath every calibration it
    // puts in place: the program's own.
    platform::Resources* BuiltIn() const { return builtIn_; }

  private:
    DisplayScale reading_;
    platform::Resources* builtIn_;
    std::unique_ptr<CalibrationScope> scope_;
    std::optional<CalibrationPaths> pending_;
};

}  // namespace solvane
