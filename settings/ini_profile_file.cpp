#include "settings/ini_profile_file.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "settings/ini_document.h"
#include "settings/profile_text.h"

namespace solvane::settings {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The file's bytes; a missing or unreadable file reads as empty, like a file with no sections.
std::string ReadFileBytes(const std::string& path) {
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return {};
    std::string bytes;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
    return std::ferror(file.get()) ? std::string() : bytes;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace

IniProfileFile::IniProfileFile(std::string executablePath)
    : executablePath_(std::move(executablePath)) {}

int32_t IniProfileFile::GetInt(const std::string& path, const std::string& section,
                               const std::string& key, int32_t defaultValue) {
    const IniDocument document = IniDocument::Parse(ReadFileBytes(path));
    const IniKey* found = document.Find(section, key);
    if (!found || !found->value) return defaultValue;
    // The system reads integers through a 30-character buffer, so only that much of a long value
    // counts.
    const std::string text = CopyProfileEntry(*found->value, kIntegerReadChars);
    if (text.empty()) return defaultValue;
    return static_cast<int32_t>(ParseProfileInteger(text));
}

std::string IniProfileFile::GetString(const std::string& path, const std::string& section,
                                      const std::string& key, const std::string& defaultValue) {
    const IniDocument document = IniDocument::Parse(ReadFileBytes(path));
    const IniKey* found = document.Find(section, key);
    const std::string_view value = (found && found->value) ? std::string_view(*found->value)
                                                           : TrimDefaultValue(defaultValue.c_str());
    return CopyProfileEntry(value, kWholeValue);
}

bool IniProfileFile::WriteString(const std::string& path, const std::string& section,
                                 const std::string& key, const std::string& value) {
    IniDocument document = IniDocument::Parse(ReadFileBytes(path));
    if (!document.Set(section, key, value)) return true;
    return WriteFileBytes(path, document.Serialize());
}

}  // namespace solvane::settings
