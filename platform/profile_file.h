#pragma once

// The Windows profile (INI) functions, one call per read or write, with no cache in between:
// GetPrivateProfileIntA, GetPrivateProfileStringA and WritePrivateProfileStringA on Windows,
// settings/ini_profile_file.h (the same rules over ordinary files) everywhere else.

#include <cstdint>
#include <string>

namespace solvane::platform {

class ProfileFile {
  public:
    virtual ~ProfileFile() = default;

    // The key's value as a decimal integer, read from its leading digits after an optional sign;
    // defaultValue when the file, the section or the key is missing or the value is empty.
    virtual int32_t GetInt(const std::string& path, const std::string& section,
                           const std::string& key, int32_t defaultValue) = 0;

    // The key's whole value, surrounding quotes removed; defaultValue (trailing spaces removed)
    // when the file, the section or the key is missing.
    virtual std::string GetString(const std::string& path, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) = 0;

    // Creates the file, the section or the key as needed, else replaces the value in place.
    // False when the file could not be written.
    virtual bool WriteString(const std::string& path, const std::string& section,
                             const std::string& key, const std::string& value) = 0;

    // Full path of the running program's executable; the program's profile lives beside it.
    // Empty when unknown.
    virtual std::string ExecutablePath() = 0;
};

}  // namespace solvane::platform
