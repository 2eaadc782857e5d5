#pragma once

// Counts the readings under way on the UI thread, so that what a reading relies on (the
// calibration) is replaced only between them: a reading may pump messages (the waits between
// clicks) and so run inside another handler.

namespace solvane {

class ReadingDepth {
  public:
    // Holds the count up for its lifetime.
    class Guard {
      public:
        explicit Guard(ReadingDepth& depth) : depth_(depth) { ++depth_.count_; }
        ~Guard() { --depth_.count_; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

      private:
        ReadingDepth& depth_;
    };
    bool Idle() const { return count_ == 0; }

  private:
    int count_ = 0;
};

}  // namespace solvane
