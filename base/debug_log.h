#pragma once

#include <filesystem>

namespace solvane {

#if defined(__MINGW32__)
#define SOLVANE_PRINTF_FORMAT(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define SOLVANE_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#endif

// The debug log's file name; it lives in the folder that is current at the first log call.
inline constexpr const char* kDebugLogFileName = "DebugLog.txt";

// The log's absolute path, fixed at its first use (the first log call): a later change of the
// current folder (an open-file dialog makes one) moves neither the clearing nor the appends
// elsewhere.
const std::filesystem::path& DebugLogPath();

// Appends one formatted line (printf rules) to DebugLog.txt. The first call of the process deletes
// the file left by an earlier run. A message longer than 65535 characters is cut there. A file
// that cannot be opened is skipped without a word.
void DebugLog(const char* format, ...) SOLVANE_PRINTF_FORMAT(1, 2);

}  // namespace solvane
