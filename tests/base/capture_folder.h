#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "base/debug_log.h"

namespace solvane::testing {

// Runs a test inside a fresh folder of its own, for code that writes to the current folder.
class InFreshFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  (std::string("solvane_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// Fixes the debug log's path in a folder of its own before any test moves the current folder;
// register it with ::testing::AddGlobalTestEnvironment in each program that reads the log. The
// folder is the process's own: ctest runs the cases of one program side by side, and a shared
// log would be cleared under a running case.
class DebugLogFolder : public ::testing::Environment {
  public:
    explicit DebugLogFolder(std::string name) : name_(std::move(name)) {}
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ =
            std::filesystem::path(::testing::TempDir()) / (name_ + "_" + std::to_string(stamp));
        std::filesystem::remove_all(folder_);  // no log left by an earlier run
        std::filesystem::create_directories(folder_);
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        DebugLogPath();
        std::filesystem::current_path(previous);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

  private:
    std::string name_;
    std::filesystem::path folder_;
};

}  // namespace solvane::testing
