#include "settings/program_paths.h"

#include "platform/platform.h"
#include "platform/profile_file.h"
#include "settings/windows_path.h"

namespace solvane {

namespace {

// "/" becomes "\", one "\" is appended, and every run of "\" shrinks to one.
std::string NormaliseFolder(std::string_view folder) {
    std::string out;
    out.reserve(folder.size() + 1);
    for (const char c : std::string(folder) + '\\') {
        const char next = c == '/' ? '\\' : c;
        if (next == '\\' && !out.empty() && out.back() == '\\') continue;
        out += next;
    }
    return out;
}

}  // namespace

std::string ProgramFolder() {
    platform::ProfileFile* profile = platform::Current().profile;
    if (!profile) return {};
    return std::string(settings::FolderOfPath(profile->ExecutablePath()));
}

std::string MakeFullPath(std::string_view folder, std::string_view fileName) {
    using settings::WindowsPathParts;
    const WindowsPathParts file = settings::SplitWindowsPath(fileName);
    if (!file.drive.empty()) return std::string(fileName);
    const WindowsPathParts base = settings::SplitWindowsPath(NormaliseFolder(folder));
    return settings::JoinWindowsPath(
        {base.drive, base.directory + file.directory, file.name, file.extension});
}

}  // namespace solvane
