#pragma once

// Temporary settings files and an installed file-backed profile service for the tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "settings/ini_profile_file.h"

namespace solvane::testing {

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    char c;
    while (in.get(c)) bytes += c;
    return bytes;
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A fresh folder per test that stands for the program's folder, with the profile service of this
// build pointing at a program inside it. The previous services come back afterwards.
class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        folder_ = std::filesystem::path(::testing::TempDir()) / ("solvane_settings_" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        profile_ = std::make_unique<settings::IniProfileFile>((folder_ / "Solvane.exe").string());
        saved_ = platform::Current();
        platform::Services services = saved_;
        services.profile = profile_.get();
        platform::InstallServices(services);
    }
    void TearDown() override {
        platform::InstallServices(saved_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path IniPath() const { return folder_ / "Tellaro.ini"; }
    std::string IniPathText() const { return IniPath().string(); }

    std::filesystem::path folder_;
    std::unique_ptr<settings::IniProfileFile> profile_;
    platform::Services saved_;
};

}  // namespace solvane::testing
