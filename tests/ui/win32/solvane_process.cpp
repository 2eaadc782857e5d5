#include "solvane_process.h"

#include <fstream>

#include "ui/label_query.h"

namespace solvane::testing_win32 {

namespace {

std::string FreshFolder() {
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "solvane-" +
                               std::to_string(GetCurrentProcessId()) + "-" +
                               std::to_string(GetTickCount());
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// Files the program loads from its own folder, copied along when they lie beside the original.
constexpr const char* kCompanionFiles[] = {"Corvala.dll", "Solvane-Help.txt"};

std::string FolderOfFile(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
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

SolvaneProcess::SolvaneProcess(const std::string& exe, const std::string& settingsText,
                               Companions companions, const Files& files)
    : folder_(FreshFolder()), exePath_(folder_ + "\\Solvane.exe"), files_(files) {
    if (!CopyFileA(exe.c_str(), exePath_.c_str(), FALSE)) {
        startError_ = "copying " + exe + " to " + exePath_ + " failed, error " +
                      std::to_string(GetLastError());
        return;
    }
    for (const char* companion : kCompanionFiles) {
        if (companions == Companions::kLeftOut) break;
        const std::string source = FolderOfFile(exe) + "\\" + companion;
        CopyFileA(source.c_str(), (folder_ + "\\" + companion).c_str(), FALSE);
    }
    if (!settingsText.empty()) {
        std::ofstream(folder_ + "\\Tellaro.ini", std::ios::binary) << settingsText;
    }
    for (const auto& [name, bytes] : files_) {
        const std::string path = folder_ + "\\" + name;
        CreateDirectoryA(FolderOfFile(path).c_str(), nullptr);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string command = "\"" + exePath_ + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder_.c_str(), &startup, &process_)) {
        startError_ = "starting " + exePath_ + " failed, error " + std::to_string(GetLastError());
        process_ = {};
    }
}

SolvaneProcess::~SolvaneProcess() {
    if (process_.hProcess != nullptr) {
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    DeleteFileA((folder_ + "\\Tellaro.ini").c_str());
    DeleteFileA(exePath_.c_str());
    for (const char* companion : kCompanionFiles) {
        DeleteFileA((folder_ + "\\" + companion).c_str());
    }
    for (const auto& [name, bytes] : files_) {
        const std::string path = folder_ + "\\" + name;
        DeleteFileA(path.c_str());
        if (FolderOfFile(path) != folder_) RemoveDirectoryA(FolderOfFile(path).c_str());
    }
    RemoveDirectoryA(folder_.c_str());
}

bool SolvaneProcess::Running() const {
    return process_.hProcess != nullptr &&
           WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::string SolvaneProcess::Failure() const {
    if (!startError_.empty()) return startError_;
    DWORD code = 0;
    if (process_.hProcess != nullptr && GetExitCodeProcess(process_.hProcess, &code) &&
        code != STILL_ACTIVE) {
        return "the program ended with exit code " + std::to_string(code);
    }
    return "no window appeared";
}

HWND SolvaneProcess::WaitForMainWindow(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (Running() && GetTickCount() - start < timeoutMs) {
        FoundWindow found{process_.dwProcessId, nullptr};
        EnumWindows(&MatchProcessWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window != nullptr) {
            window_ = found.window;
            return window_;
        }
        Sleep(50);
    }
    return nullptr;
}

std::string LabelText(HWND mainWindow, int index) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(mainWindow, ui::LabelTextMessage(), static_cast<WPARAM>(index), 0,
                             SMTO_ABORTIFHUNG, 20000, &answer) ||
        answer == 0) {
        return {};
    }
    const auto atom = static_cast<ATOM>(answer);
    char text[256] = {};
    const UINT length = GlobalGetAtomNameA(atom, text, sizeof(text));
    GlobalDeleteAtom(atom);
    return std::string(text, length);
}

bool WaitForLabel(HWND mainWindow, int index, const std::string& text, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (LabelText(mainWindow, index) != text) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(100);
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& done, DWORD limitMs) {
    for (DWORD waited = 0; waited < limitMs; waited += 100) {
        if (done()) return true;
        Sleep(100);
    }
    return done();
}

}  // namespace solvane::testing_win32
