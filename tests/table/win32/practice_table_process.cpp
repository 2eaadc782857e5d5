#include "practice_table_process.h"

#include <fstream>
#include <sstream>

#include "platform/win32/gdi_handles.h"

namespace solvane::testing_win32 {

namespace {

std::string TempLogPath() {
    char folder[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "practice-table-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount()) + ".log";
}

struct FoundWindow {
    DWORD process = 0;
    HWND window = nullptr;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM target) noexcept {
    auto* found = reinterpret_cast<FoundWindow*>(target);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != found->process || !IsWindowVisible(window)) return TRUE;
    found->window = window;
    return FALSE;
}

}  // namespace

PracticeTableProcess::PracticeTableProcess(const std::string& exe, const std::string& arguments)
    : logPath_(TempLogPath()) {
    DeleteFileA(logPath_.c_str());
    std::string command = "\"" + exe + "\" --log \"" + logPath_ + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
        process_ = {};
    }
}

PracticeTableProcess::~PracticeTableProcess() {
    if (process_.hProcess != nullptr) {
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    DeleteFileA(logPath_.c_str());
}

bool PracticeTableProcess::Running() const {
    return process_.hProcess != nullptr &&
           WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

platform::WindowHandle PracticeTableProcess::WaitForWindow(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (Running() && GetTickCount() - start < timeoutMs) {
        FoundWindow found{process_.dwProcessId, nullptr};
        EnumWindows(&MatchProcessWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window != nullptr && !States().empty()) {
            return platform::win32::ToHandle(found.window);
        }
        Sleep(50);
    }
    return platform::WindowHandle::None;
}

std::vector<std::string> PracticeTableProcess::LogLines() const {
    std::vector<std::string> lines;
    std::ifstream file(logPath_);
    std::string line;
    // A line still being written has no end yet; it is read next time.
    while (std::getline(file, line)) {
        if (!file.eof()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> PracticeTableProcess::Events(const std::string& event) const {
    std::vector<std::string> matching;
    for (const std::string& line : LogLines()) {
        std::istringstream words(line);
        std::string tick;
        std::string word;
        if (words >> tick >> word && word == event) matching.push_back(line);
    }
    return matching;
}

std::vector<LoggedState> PracticeTableProcess::States() const {
    std::vector<LoggedState> states;
    for (const std::string& line : Events("state")) {
        std::istringstream words(line);
        std::string tick;
        std::string word;
        LoggedState logged;
        words >> tick >> word >> logged.state >> word;
        std::string token;
        while (words >> token) logged.cards.push_back(token);
        states.push_back(logged);
    }
    return states;
}

bool PracticeTableProcess::WaitForStates(size_t count, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    while (States().size() <= count) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

}  // namespace solvane::testing_win32
