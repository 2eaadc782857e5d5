#ifdef _WIN32

#include "platform/win32/win32_profile_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace solvane {
namespace {

using platform::win32::ReadWholePath;
using platform::win32::Win32ProfileFile;

TEST(Win32ProfileFileTest, ExecutablePathIsThisProgram) {
    const std::filesystem::path path = Win32ProfileFile().ExecutablePath();
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_EQ(path.filename(), "settings_tests.exe");
}

// GetModuleFileNameA for a path of any length. Both ways the system reports a cut path: the
// older one fills the buffer without a terminator, the newer one cuts one character more to
// leave room for it.
struct FakeModule {
    std::string path;
    bool terminatesCutPaths;
    int calls = 0;

    uint32_t operator()(char* buffer, uint32_t size) {
        ++calls;
        if (path.size() < size) {
            std::memcpy(buffer, path.c_str(), path.size() + 1);
            return static_cast<uint32_t>(path.size());
        }
        const size_t copied = terminatesCutPaths ? size - 1 : size;
        std::memcpy(buffer, path.data(), copied);
        if (terminatesCutPaths) buffer[copied] = '\0';
        return size;
    }
};

TEST(Win32ProfileFileTest, PathIsReadWholeHoweverLong) {
    for (const size_t length : {1u, 259u, 260u, 261u, 1000u, 32767u}) {
        for (const bool terminates : {true, false}) {
            std::string path = "C:\\" + std::string(length - std::min<size_t>(length, 3), 'p');
            path.resize(length, 'q');
            FakeModule module{path, terminates};
            EXPECT_EQ(ReadWholePath(std::ref(module)), path)
                << length << " characters, terminated " << terminates;
            EXPECT_LE(module.calls, 9) << length;
        }
    }
}

TEST(Win32ProfileFileTest, FailureGivesNoPath) {
    EXPECT_EQ(ReadWholePath([](char*, uint32_t) -> uint32_t { return 0; }), "");
    // A system that never says the path fits does not keep the loop going forever.
    EXPECT_EQ(ReadWholePath([](char*, uint32_t size) { return size; }), "");
}

}  // namespace
}  // namespace solvane

#endif  // _WIN32
