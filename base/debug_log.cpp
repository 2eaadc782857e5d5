#include "base/debug_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace solvane {

namespace {

constexpr size_t kMessageBufferSize = 65536;

// Each run starts a fresh log, however many lines the last run left.
void StartLogOnce() {
    static std::atomic<bool> started{false};
    if (!started.exchange(true)) {
        std::error_code ignored;
        std::filesystem::remove(DebugLogPath(), ignored);
    }
}

}  // namespace

const std::filesystem::path& DebugLogPath() {
    static const std::filesystem::path path = [] {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(kDebugLogFileName, error);
        return error ? std::filesystem::path(kDebugLogFileName) : absolute;
    }();
    return path;
}

void DebugLog(const char* format, ...) {
    StartLogOnce();
    std::vector<char> message(kMessageBufferSize, '\0');
    va_list args;
    va_start(args, format);
    // vsnprintf never writes past the buffer: a longer message is cut at its end.
    std::vsnprintf(message.data(), message.size(), format, args);
    va_end(args);

    std::ofstream file(DebugLogPath(), std::ios::app);
    if (!file) return;
    file << message.data() << '\n';
}

}  // namespace solvane
