// A day of AutoPlay on the simulated desktop against the practice game, on the manual clock.
// Disabled by default; scripts/soak-simulated runs it (SOLVANE_SOAK_HOURS, SOLVANE_SOAK_SPEED).
// Every press must hit the element the engine names on the reader's own read, every game end the
// game showed must be counted, and the process's resident memory must stay flat.

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/table_state.h"
#include "settings/settings.h"
#include "table/play_flags.h"
#include "tests/reliability/fault_fixture.h"

namespace solvane::testing {
namespace {

int32_t EnvOr(const char* name, int32_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : fallback;
}

// Resident memory of this process in KiB.
int64_t ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    int64_t total = 0;
    int64_t resident = 0;
    statm >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// What the program holds on the heap, apart from what the allocator keeps in reserve: a leak
// shows here, while the resident size also follows the allocator's fragmentation.
int64_t HeapInUseKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
}

class LongRunTest : public FaultTest {
  protected:
    // Judges each press as it is sent: the engine's advice on what the reader read (the read
    // the step just made) must name the element the press lands on.
    void JudgePressesAgainstTheAdvice() {
        Observe([this](platform::ServiceCall call, int64_t) {
            if (call != platform::ServiceCall::MousePress) return;
            ++presses_;
            const PressVerdict& press = verdicts_.back();
            const Advice named = judge_.Advise(LastTableState);
            if (!press.onGame || named.size() != 1 || named.front() != press.element) {
                ++wrongPresses_;
                if (wrongPresses_ <= 5) {
                    ADD_FAILURE() << "press at tick " << press.tick << " on element "
                                  << press.element << ", the advice named "
                                  << (named.empty() ? -1 : named.front()) << " on "
                                  << LastTableState;
                }
            }
        });
    }

    // Bounds what the test itself keeps, so that only the program's memory is measured.
    void ForgetHistory() {
        verdicts_.clear();
        system_.input.ClearLog();
        host_.ForgetLogs();
    }

    // A fresh practice game in the same window once the count has caught up with the last one,
    // so that the game's own log stays small.
    void NewGameWhenCounted(uint64_t seed) {
        RunUntil([this] { return controller_.gamesPlayed == endedBefore_ + play_->GamesEnded(); },
                 60000);
        endedBefore_ += play_->GamesEnded();
        play_.emplace(seed);
        system_.desktop.Find(game_)->contents = practice::RenderScene(play_->CurrentScene());
    }

    Engine judge_;
    int64_t presses_ = 0;
    int64_t wrongPresses_ = 0;
    int32_t endedBefore_ = 0;
};

TEST_F(LongRunTest, DISABLED_ADayOfAutoPlay) {
    const int32_t hours = EnvOr("SOLVANE_SOAK_HOURS", 24);
    Settings.PlaySpeed = EnvOr("SOLVANE_SOAK_SPEED", 1);
    const auto wallStart = std::chrono::steady_clock::now();
    StartPlaying(2027);
    JudgePressesAgainstTheAdvice();
    controller_.ToggleAutoPlay();
    ASSERT_TRUE(autoPlayOn);

    std::printf("hour presses wrong games-shown games-counted resident-KiB heap-KiB wall-s\n");
    std::vector<int64_t> resident;
    std::vector<int64_t> heap;
    for (int32_t hour = 1; hour <= hours; ++hour) {
        RunFor(3600000);
        NewGameWhenCounted(2027 + static_cast<uint64_t>(hour));
        ForgetHistory();
        resident.push_back(ResidentKiB());
        heap.push_back(HeapInUseKiB());
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%4d %7lld %5lld %11d %13d %12lld %8lld %6.0f\n", hour,
                    static_cast<long long>(presses_), static_cast<long long>(wrongPresses_),
                    endedBefore_, controller_.gamesPlayed, static_cast<long long>(resident.back()),
                    static_cast<long long>(heap.back()), wall);
        std::fflush(stdout);
        ASSERT_TRUE(autoPlayOn) << "AutoPlay stopped in hour " << hour;
    }
    EXPECT_EQ(wrongPresses_, 0);
    EXPECT_GT(presses_, int64_t{hours} * 1000);
    EXPECT_EQ(controller_.gamesPlayed, endedBefore_);
    // Flat: after the first two hours have sized every buffer, less than 2 MiB more at the end.
    // The heap, which the allocator's reserve does not blur, within 256 KiB.
    if (resident.size() > 2) {
        EXPECT_LT(resident.back() - resident[1], 2048);
        EXPECT_LT(heap.back() - heap[1], 256);
    }
    RecordProperty("presses", static_cast<int>(presses_));
    RecordProperty("games", endedBefore_);
}

}  // namespace
}  // namespace solvane::testing
