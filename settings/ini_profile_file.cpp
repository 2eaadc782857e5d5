#include "settings/ini_profile_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "settings/ini_document.h"
#include "settings/profile_text.h"

namespace solvane::settings {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The file's bytes; a missing file reads as empty, like a file with no sections. A file that exists
// but cannot be read gives nothing, so that no write replaces contents it never saw.
std::optional<std::string> ReadFileBytes(const std::string& path) {
    errno = 0;
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string bytes;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;
}

// The new contents go to a file beside the old one, which they replace only once completely
// written: a full disk or a failed write leaves the user's file as it was. Where the system cannot
// replace a file by renaming, the file is rewritten in place.
bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    const std::string fresh = path + ".new";
    std::error_code ignored;
    if (!WriteWholeFile(fresh, bytes)) {
        std::filesystem::remove(fresh, ignored);
        return false;
    }
    std::error_code renamed;
    std::filesystem::rename(fresh, path, renamed);
    if (!renamed) return true;
    std::filesystem::remove(fresh, ignored);
    return WriteWholeFile(path, bytes);
}

}  // namespace

IniProfileFile::IniProfileFile(std::string executablePath)
    : executablePath_(std::move(executablePath)) {}

int32_t IniProfileFile::GetInt(const std::string& path, const std::string& section,
                               const std::string& key, int32_t defaultValue) {
    const IniDocument document = IniDocument::Parse(ReadFileBytes(path).value_or(std::string()));
    const std::optional<std::string> value = document.Value(section, key);
    if (!value) return defaultValue;
    // The system reads integers through a 30-character buffer, so only that much of a long value
    // counts.
    const std::string text = CopyProfileEntry(*value, kIntegerReadChars);
    if (text.empty()) return defaultValue;
    return static_cast<int32_t>(ParseProfileInteger(text));
}

std::string IniProfileFile::GetString(const std::string& path, const std::string& section,
                                      const std::string& key, const std::string& defaultValue) {
    const IniDocument document = IniDocument::Parse(ReadFileBytes(path).value_or(std::string()));
    const std::optional<std::string> value = document.Value(section, key);
    return CopyProfileEntry(
        value ? std::string_view(*value) : TrimDefaultValue(defaultValue.c_str()),
        platform::kProfileStringBufferChars);
}

bool IniProfileFile::WriteString(const std::string& path, const std::string& section,
                                 const std::string& key, const std::string& value) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return false;
    IniDocument document = IniDocument::Parse(*bytes);
    if (!document.Set(section, key, value)) return true;
    return WriteFileBytes(path, document.Serialize());
}

}  // namespace solvane::settings
