#include "table/press_confirmation.h"

#include <algorithm>

namespace solvane {

bool operator==(const TableReading& a, const TableReading& b) {
    return a.state == b.state &&
           std::equal(a.cards.begin(), a.cards.end(), b.cards.begin(), b.cards.end(), SameLetters);
}

void PressConfirmation::Observe(const TableReading& reading, uint32_t now) {
    if (awaiting_ && reading != pressed_) awaiting_ = false;
    if (!read_ || reading != last_) {
        last_ = reading;
        lastSince_ = now;
        read_ = true;
    }
}

uint32_t PressConfirmation::SteadyFor(uint32_t now) const {
    return read_ ? now - lastSince_ : 0;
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
