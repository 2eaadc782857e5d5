#include "corvala/win32/library_module.h"

#include <cwchar>
#include <vector>

#include "corvala/win32/control_ids.h"

namespace solvane::corvala {

namespace {

// A module's full path, however long.
std::wstring ModulePath(HMODULE module) {
    std::vector<wchar_t> buffer(MAX_PATH);
    while (buffer.size() <= 32768) {
        const DWORD length =
            GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

struct MainWindowSearch {
    DWORD process = 0;
    HWND found = nullptr;
};

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM search) noexcept {
    auto* wanted = reinterpret_cast<MainWindowSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != wanted->process) return TRUE;
    // InternalGetWindowText reads the stored title without sending a message to its thread.
    wchar_t title[64] = {};
    InternalGetWindowText(window, title, 64);
    if (std::wcsncmp(title, L"Solvane", 7) != 0 || std::wcscmp(title, kHelpWindowTitle) == 0) {
        return TRUE;
    }
    wanted->found = window;
    return FALSE;
}

}  // namespace

HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

void PinThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
}

std::wstring ProgramPath() {
    return ModulePath(nullptr);
}

std::wstring ProgramFolder() {
    return FolderOf(ModulePath(nullptr));
}

std::wstring LibraryFolder() {
    return FolderOf(ModulePath(ThisModule()));
}

HWND FindProgramMainWindow() {
    MainWindowSearch search{GetCurrentProcessId(), nullptr};
    EnumWindows(&MatchMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace solvane::corvala
