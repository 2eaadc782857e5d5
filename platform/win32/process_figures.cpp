#include "platform/win32/process_figures.h"

#include "platform/win32/windows_api.h"

#include <psapi.h>

#include "platform/win32/gdi_handles.h"

namespace solvane::platform::win32 {

namespace {

class ProcessHandle {
  public:
    explicit ProcessHandle(HANDLE handle) : handle_(handle) {}
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    ~ProcessHandle() {
        if (handle_ != nullptr) CloseHandle(handle_);
    }
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

uint64_t Milliseconds(const FILETIME& time) {
    const uint64_t hundredNs =
        (static_cast<uint64_t>(time.dwHighDateTime) << 32U) | time.dwLowDateTime;
    return hundredNs / 10000U;
}

}  // namespace

std::optional<ProcessFigures> FiguresOfWindowProcess(WindowHandle window) {
    DWORD processId = 0;
    if (GetWindowThreadProcessId(ToHwnd(window), &processId) == 0 || processId == 0) {
        return std::nullopt;
    }
    const ProcessHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (process.Get() == nullptr) return std::nullopt;
    ProcessFigures figures;
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    if (GetProcessTimes(process.Get(), &created, &exited, &kernel, &user) != FALSE) {
        figures.cpuMs = Milliseconds(kernel) + Milliseconds(user);
    }
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof(memory);
    if (GetProcessMemoryInfo(process.Get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                             sizeof(memory)) != FALSE) {
        const SIZE_T committed =
            memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
        figures.privateKiB = committed / 1024U;
        figures.workingSetKiB = memory.WorkingSetSize / 1024U;
    }
    figures.gdiObjects = GetGuiResources(process.Get(), GR_GDIOBJECTS);
    figures.userObjects = GetGuiResources(process.Get(), GR_USEROBJECTS);
    DWORD handles = 0;
    if (GetProcessHandleCount(process.Get(), &handles) != FALSE) figures.handles = handles;
    return figures;
}

}  // namespace solvane::platform::win32
