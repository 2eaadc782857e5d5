#pragma once

// Template pictures at a reading's display scale. The built-in pictures come at a few scales
// (template_scales.h); a user's calibrated set at the one it was cut at. A reading at a scale
// with no set of its own takes the nearest set resampled to the scale, which the reader then
// searches with a share of mismatching pixels allowed.

#include <cstdint>
#include <optional>
#include <string>

#include "base/display_scale.h"
#include "platform/resources.h"

namespace solvane {

// A template picture drawn at a set's scale, resampled to the reading's: its listed page size at
// the reading's scale, or, for a picture the list does not know, its size grown by the ratio.
Image ResampledTemplate(int32_t id, const Image& picture, const DisplayScale& setScale,
                        const DisplayScale& reading);

class ScaledTemplateResources : public platform::Resources {
  public:
    // source holds the built-in sets under ScaledTemplateId, or, with setPercent, one set drawn
    // at that percent under the templates' own ids. source must outlive this object.
    ScaledTemplateResources(platform::Resources* source, const DisplayScale& reading,
                            std::optional<int32_t> setPercent = std::nullopt);

    Image LoadBitmap(int32_t id) override;
    std::string LastError() const override { return error_; }
    bool Resampled(int32_t id) const override;

    // The percent of the set the pictures come from.
    int32_t SetPercent() const { return setPercent_; }
    // "built-in at 150 %", or "built-in 150 % resampled to 160 %".
    std::string Description() const;

  private:
    platform::Resources* source_;
    DisplayScale reading_;
    int32_t setPercent_;
    bool builtIn_;
    std::string error_;
};

}  // namespace solvane
