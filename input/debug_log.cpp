#include "input/debug_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

namespace solvane {

namespace {

constexpr size_t kMessageBufferSize = 65536;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Each run starts a fresh log, however many lines the last run left.
void StartLogOnce() {
    static std::atomic<bool> started{false};
    if (!started.exchange(true)) std::remove(kDebugLogFileName);
}

}  // namespace

void DebugLog(const char* format, ...) {
    StartLogOnce();
    std::vector<char> message(kMessageBufferSize, '\0');
    va_list args;
    va_start(args, format);
    // vsnprintf never writes past the buffer: a longer message is cut at its end.
    std::vsnprintf(message.data(), message.size(), format, args);
    va_end(args);

    const FileHandle file(std::fopen(kDebugLogFileName, "a"));
    if (!file) return;
    std::fputs(message.data(), file.get());
    std::fputc('\n', file.get());
}

}  // namespace solvane
