#include "base/display_scale.h"

#include <cstdlib>

namespace solvane {

DisplayScale DisplayScale::FromDpi(int32_t dpi) {
    return FromFactor(static_cast<double>(dpi) / kUnitDpi).value_or(DisplayScale());
}

std::optional<DisplayScale> DisplayScale::FromFactor(double factor) {
    // A hair of slack, so that 2.5 typed as 250 % is not refused by a rounding error.
    constexpr double kSlack = 1e-9;
    if (!(factor >= kMinimum - kSlack && factor <= kMaximum + kSlack)) return std::nullopt;
    return DisplayScale(factor);
}

std::optional<DisplayScale> DisplayScale::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    std::string rest(end);
    while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
    if (rest.empty()) return FromFactor(value);
    if (rest == "%") return FromFactor(value / 100.0);
    return std::nullopt;
}

std::string DisplayScale::Name() const {
    return std::to_string(Percent()) + " %";
}

}  // namespace solvane
