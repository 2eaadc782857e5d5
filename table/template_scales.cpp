#include "table/template_scales.h"

#include <cstdlib>

namespace solvane {

int32_t ScaledTemplateId(int32_t id, int32_t percent) {
    for (size_t place = 1; place < kBuiltInTemplatePercents.size(); ++place) {
        if (kBuiltInTemplatePercents[place] == percent) {
            return id + 1000 * static_cast<int32_t>(place);
        }
    }
    return id;
}

int32_t NearestBuiltInPercent(const DisplayScale& scale) {
    int32_t nearest = kBuiltInTemplatePercents.front();
    for (const int32_t percent : kBuiltInTemplatePercents) {
        if (std::abs(percent - scale.Percent()) < std::abs(nearest - scale.Percent())) {
            nearest = percent;
        }
    }
    return nearest;
}

}  // namespace solvane
