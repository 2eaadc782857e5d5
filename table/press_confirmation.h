#pragma once

// AutoPlay presses on what a read of the table saw. A game window that repaints late (a loaded
// machine) can be captured half-way between two game states, or still show the table as it was
// before the last press; a press on either lands on the wrong element or on none. So a press
// waits until the game has answered the previous one, and a second look must read the table
// the same way before the first press of an advice, long enough after the first that a repaint
// held up half-way cannot show the same picture to both.

#include <cstdint>

#include "engine/card.h"
#include "engine/table_state.h"

namespace solvane {

// What one read of the table saw.
struct TableReading {
    TableState state;
    CardList cards;

    friend bool operator==(const TableReading& a, const TableReading& b);
};

// A press still unanswered after this long is taken as ignored by the game, and the table may
// be pressed again: a game can show the same table twice running.
inline constexpr uint32_t kPressAnswerWaitMs = 3000;
// A press is made only on a reading that every read has given for at least this long.
inline constexpr uint32_t kSteadyReadingMs = 200;

class PressConfirmation {
  public:
    // Every read of the table, made at tick now; a reading other than the one last pressed on is
    // the answer.
    void Observe(const TableReading& reading, uint32_t now);
    // How long the reads have given the last reading, from the first of them to now; 0 before
    // any read.
    uint32_t SteadyFor(uint32_t now) const;
    // The last press has had no answer yet and is younger than kPressAnswerWaitMs.
    bool AwaitingAnswer(uint32_t now) const;
    // A press on reading is about to be made at tick now.
    void RecordPress(const TableReading& reading, uint32_t now);

  private:
    TableReading last_;
    uint32_t lastSince_ = 0;
    bool read_ = false;
    TableReading pressed_;
    uint32_t pressTick_ = 0;
    bool awaiting_ = false;
};

}  // namespace solvane
