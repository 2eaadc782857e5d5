#include "table/scaled_template_resources.h"

#include <cmath>

#include "table/template_places.h"
#include "table/template_scales.h"
#include "vision/resample.h"

namespace solvane {

namespace {

// The size a template has at the reading's scale: its listed page size at the scale, or, for a
// picture the list does not know, its size grown by the ratio of the scales.
int32_t SizeAt(const DisplayScale& reading, int32_t listed, int32_t drawn, int32_t setPercent) {
    if (listed > 0) return reading.Px(listed);
    return static_cast<int32_t>(
        std::lround(static_cast<double>(drawn) * reading.Percent() / setPercent));
}

}  // namespace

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
    const PictureSize listed = TemplateSize(id);
    return ResampledNearest(picture, SizeAt(reading_, listed.width, picture.Width(), setPercent_),
                            SizeAt(reading_, listed.height, picture.Height(), setPercent_));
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
