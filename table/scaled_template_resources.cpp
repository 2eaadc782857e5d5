#include "table/scaled_template_resources.h"

#include <cmath>

#include "table/template_places.h"
#include "table/template_scales.h"
#include "vision/resample.h"

namespace solvane {

Image ResampledTemplate(int32_t id, const Image& picture, const DisplayScale& setScale,
                        const DisplayScale& reading) {
    const PictureSize listed = TemplateSize(id);
    const auto sideAt = [&](int32_t listedSide, int32_t drawn) {
        if (listedSide > 0) return reading.Px(listedSide);
        return static_cast<int32_t>(
            std::lround(static_cast<double>(drawn) * reading.Factor() / setScale.Factor()));
    };
    return ResampledNearest(picture, sideAt(listed.width, picture.Width()),
                            sideAt(listed.height, picture.Height()));
}

ScaledTemplateResources::ScaledTemplateResources(platform::Resources* source,
                                                 const DisplayScale& reading,
                                                 std::optional<int32_t> setPercent)
    : source_(source),
      reading_(reading),
      setPercent_(setPercent.value_or(NearestBuiltInPercent(reading))),
      builtIn_(!setPercent.has_value()) {}

Image ScaledTemplateResources::LoadBitmap(int32_t id) {
    if (source_ == nullptr) {
        error_ = "no resources installed";
        return Image();
    }
    const int32_t sourceId = builtIn_ ? ScaledTemplateId(id, setPercent_) : id;
    Image picture = source_->LoadBitmap(sourceId);
    error_ = picture.Empty() ? source_->LastError() : std::string();
    if (picture.Empty() || !Resampled(id)) return picture;
    const DisplayScale setScale = DisplayScale::FromFactor(setPercent_ / 100.0).value_or(reading_);
    return ResampledTemplate(id, picture, setScale, reading_);
}

bool ScaledTemplateResources::Resampled(int32_t) const {
    return setPercent_ != reading_.Percent();
}

std::string ScaledTemplateResources::Description() const {
    const std::string set = std::to_string(setPercent_) + " %";
    if (setPercent_ == reading_.Percent()) return "at " + set;
    return set + " resampled to " + reading_.Name();
}

}  // namespace solvane
