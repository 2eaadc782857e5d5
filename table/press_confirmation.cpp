#include "table/press_confirmation.h"

#include <algorithm>

namespace solvane {

bool operator==(const TableReading& a, const TableReading& b) {
    return a.state == b.state &&
           std::equal(a.cards.begin(), a.cards.end(), b.cards.begin(), b.cards.end(), SameLetters);
}

void PressConfirmation::Observe(const TableReading& reading) {
    if (awaiting_ && reading != pressed_) awaiting_ = false;
}

bool PressConfirmation::AwaitingAnswer(uint32_t now) const {
    // Unsigned difference: tick counts wrap.
    return awaiting_ && now - pressTick_ < kPressAnswerWaitMs;
}

void PressConfirmation::RecordPress(const TableReading& reading, uint32_t now) {
    pressed_ = reading;
    pressTick_ = now;
    awaiting_ = true;
}

}  // namespace solvane
