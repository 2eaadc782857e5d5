#pragma once

// PracticeTable.exe started by a test, with a log the test reads; the process ends with the
// object.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace solvane::testing_win32 {

// One "state" line of the practice table's log.
struct LoggedState {
    std::string state;               // the 26 characters
    std::vector<std::string> cards;  // seven tokens
};

class PracticeTableProcess {
  public:
    // Starts the program with these arguments after --log; Running() tells whether it worked.
    PracticeTableProcess(const std::string& exe, const std::string& arguments);
    ~PracticeTableProcess();
    PracticeTableProcess(const PracticeTableProcess&) = delete;
    PracticeTableProcess& operator=(const PracticeTableProcess&) = delete;

    bool Running() const;
    // Waits until the program's top-level window is shown; None on timeout.
    platform::WindowHandle WaitForWindow(DWORD timeoutMs);
    // Every line of the log so far.
    std::vector<std::string> LogLines() const;
    // The states logged so far, oldest first.
    std::vector<LoggedState> States() const;
    // Waits until more than count states are logged; false on timeout.
    bool WaitForStates(size_t count, DWORD timeoutMs) const;
    // Lines whose event (the word after the tick) is this one.
    std::vector<std::string> Events(const std::string& event) const;

  private:
    std::string logPath_;
    PROCESS_INFORMATION process_{};
};

}  // namespace solvane::testing_win32
