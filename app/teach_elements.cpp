#include "app/teach_elements.h"

namespace solvane {

TableState ShownFromTicks(const std::array<bool, kTeachElements.size()>& ticks) {
    TableState shown(kTableStateLength, '.');
    for (size_t i = 0; i < kTeachElements.size(); ++i) {
        if (ticks[i] && kTeachElements[i].slot >= 0) {
            shown[static_cast<size_t>(kTeachElements[i].slot)] = 'X';
        }
    }
    return shown;
}

std::vector<std::string> CardChoices() {
    std::vector<std::string> choices{".."};
    for (const char rank : std::string_view("23456789tjqka")) {
        for (const char suit : std::string_view("hcds")) choices.push_back({rank, suit});
    }
    return choices;
}

}  // namespace solvane
