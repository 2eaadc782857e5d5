#pragma once

// The profile functions over ordinary files, for every build without the Windows ones: each call
// reads the whole file, and a write that changes something rewrites it whole.

#include <string>

#include "platform/profile_file.h"

namespace solvane::settings {

class IniProfileFile final : public platform::ProfileFile {
  public:
    // executablePath stands for the running program (its folder holds the settings file).
    explicit IniProfileFile(std::string executablePath = {});

    int32_t GetInt(const std::string& path, const std::string& section, const std::string& key,
                   int32_t defaultValue) override;
    std::string GetString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
    bool WriteString(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::string ExecutablePath() override { return executablePath_; }

  private:
    std::string executablePath_;
};

}  // namespace solvane::settings
