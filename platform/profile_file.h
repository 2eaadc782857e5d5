#pragma once

// The Windows profile (INI) functions, one call per read or write, with no cache in between:
// GetPrivateProfileIntA, GetPrivateProfileStringA and WritePrivateProfileStringA on Windows
// (platform/win32/win32_profile_file.h), settings/ini_profile_file.h (the same rules over ordinary
// files) everywhere else.

#include <cstddef>
#include <cstdint>
#include <string>

namespace solvane::platform {

// String reads go through a buffer of this many characters, terminator included.
inline constexpr size_t kProfileStringBufferChars = 32767;

class ProfileFile {
  public:
    virtual ~ProfileFile() = default;

    // The key's value as an integer, read from its leading digits after an optional sign and an
    // optional 0x, 0o or 0b; defaultValue when the file, the section or the key is missing or the
    // value is empty.
    virtual int32_t GetInt(const std::string& path, const std::string& section,
                           const std::string& key, int32_t defaultValue) = 0;

    // The key's value, surrounding quotes removed; defaultValue (trailing spaces removed) when the
    // file, the section or the key is missing. A value longer than the read buffer is cut to
    // kProfileStringBufferChars - 1 characters.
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
