#pragma once

// Solvane.exe started by a test from a folder of its own (so its settings file is the test's),
// with its main window and labels at hand; the process ends with the object.

#include "platform/win32/windows_api.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace solvane::testing_win32 {

class SolvaneProcess {
  public:
    // Copies the program into a fresh temporary folder, writes settingsText there as its
    // settings file (none when empty) and starts it. Running() tells whether it worked.
    // The support library and the instructions beside the program go along, unless left out;
    // files (a path in the folder, one level of subfolder at most, and the bytes) are written
    // there too.
    enum class Companions { kAlong, kLeftOut };
    using Files = std::vector<std::pair<std::string, std::string>>;
    SolvaneProcess(const std::string& exe, const std::string& settingsText,
                   Companions companions = Companions::kAlong, const Files& files = {});
    ~SolvaneProcess();
    SolvaneProcess(const SolvaneProcess&) = delete;
    SolvaneProcess& operator=(const SolvaneProcess&) = delete;

    bool Running() const;
    // The copy that runs.
    const std::string& ExePath() const { return exePath_; }
    // Waits until the program shows a top-level window; null on timeout.
    HWND WaitForMainWindow(DWORD timeoutMs);
    HWND MainWindow() const { return window_; }
    // What went wrong when the program did not start or ended: the failed step, or the exit code.
    std::string Failure() const;

  private:
    std::string folder_;
    std::string exePath_;
    Files files_;
    std::string startError_;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// Asks done() every 100 ms until it holds or limitMs have passed; its last answer.
bool WaitUntil(const std::function<bool()>& done, DWORD limitMs);

// The text of a label of the skinned main window, asked through its registered message.
std::string LabelText(HWND mainWindow, int index);
// Waits until the label reads text; false on timeout.
bool WaitForLabel(HWND mainWindow, int index, const std::string& text, DWORD timeoutMs);

}  // namespace solvane::testing_win32
