#pragma once

// What a running program costs, read from outside it: for the long monitoring runs that show
// Solvane.exe neither leaks nor burns the processor.

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace solvane::platform::win32 {

struct ProcessFigures {
    // Processor time spent so far, user and kernel, in milliseconds.
    uint64_t cpuMs = 0;
    // Memory committed for this process alone, in KiB (where the system reports it, else the
    // page-file usage, which counts the same commitments).
    uint64_t privateKiB = 0;
    // Physical memory in use, in KiB.
    uint64_t workingSetKiB = 0;
    uint32_t gdiObjects = 0;
    uint32_t userObjects = 0;
    uint32_t handles = 0;
};

// The figures of the process that owns the window; nothing when it cannot be opened.
std::optional<ProcessFigures> FiguresOfWindowProcess(WindowHandle window);

}  // namespace solvane::platform::win32
