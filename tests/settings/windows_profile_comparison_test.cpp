// On Windows (and under Wine) the system's profile functions are the reference: the file-backed
// profile must read and write the same files the same way.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "settings/ini_profile_file.h"
#include "settings_fixture.h"

namespace solvane {
namespace {

// The system's functions behind the profile interface.
class SystemProfileFile final : public platform::ProfileFile {
  public:
    int32_t GetInt(const std::string& path, const std::string& section, const std::string& key,
                   int32_t defaultValue) override {
        return static_cast<int32_t>(
            GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, path.c_str()));
    }
    std::string GetString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override {
        std::vector<char> buffer(32767);
        const DWORD length = GetPrivateProfileStringA(
            section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
            static_cast<DWORD>(buffer.size()), path.c_str());
        return std::string(buffer.data(), length);
    }
    bool WriteString(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& value) override {
        const bool written = WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(),
                                                        path.c_str()) != FALSE;
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());  // flush the cache
        return written;
    }
    std::string ExecutablePath() override { return {}; }
};

struct Query {
    std::string section;
    std::string key;
};

const std::vector<std::string> kFiles = {
    "[SPEED]\r\nPlaySpeed:=3\r\n",
    "[speed]\nplayspeed:=3x\n",
    "  [ SPEED ]  \n  PlaySpeed:   =   -4   \n",
    "[SPEED]\nPlaySpeed=3\nPlaySpeed:=0x1F\n",
    "[S]\nk=1\nK=2\n[S]\nj=3\n",
    "[S]\nk\nq=\"a b\"\nr='x'\ns=\"\"\nt=\"\nu=abc\nv=+9\nw=0b101\nx=08\n",
    "[S]\n[k=1\n[a]b]\nk=2\n;k=3\n",
    "[S]\rk=1\r",
    "\xEF\xBB\xBF[S]\nk=5\n",
    "k=1\n[S]\n=x\n=y\nk=2\n",
    "[S]\nk=" + std::string(40, '0') + "7\n",
    "[S]\nk=\"" + std::string(29, '1') + "\"\n",
    "",
};

const std::vector<Query> kQueries = {
    {"SPEED", "PlaySpeed:"},
    {"S", "k"},
    {"s", "K"},
    {" S ", " k "},
    {"S", "q"},
    {"S", "r"},
    {"S", "s"},
    {"S", "t"},
    {"S", "u"},
    {"S", "v"},
    {"S", "w"},
    {"S", "x"},
    {"S", "[k"},
    {"a]b", "k"},
    {"S", ";k"},
    {"", "k"},
    {"S", ""},
    {"none", "k"},
};

using ComparisonTest = testing::ProgramFolderTest;

TEST_F(ComparisonTest, ReadsMatchTheSystem) {
    SystemProfileFile system;
    settings::IniProfileFile ours;
    const std::string path = IniPathText();
    for (const std::string& file : kFiles) {
        testing::WriteWholeFile(IniPath(), file);
        for (const Query& q : kQueries) {
            const std::string where = "file '" + file + "' [" + q.section + "] " + q.key;
            EXPECT_EQ(ours.GetInt(path, q.section, q.key, 77),
                      system.GetInt(path, q.section, q.key, 77))
                << where;
            EXPECT_EQ(ours.GetString(path, q.section, q.key, "dflt  "),
                      system.GetString(path, q.section, q.key, "dflt  "))
                << where;
        }
    }
}

struct Write {
    std::string section;
    std::string key;
    std::string value;
};

TEST_F(ComparisonTest, WritesMatchTheSystem) {
    const std::vector<Write> writes = {
        {"SPEED", "PlaySpeed:", "7"},
        {"GENERAL", "AlwaysHint:", "1"},
        {"speed", "playspeed:", "3"},
        {"S", "k", "  padded"},
        {"S", "k", "padded"},
        {"a]b", "new", "v"},
        {"AUTO-PLAY", "JoiningPlayer", "0"},
    };
    const std::filesystem::path systemFile = folder_ / "system.ini";
    const std::filesystem::path ourFile = folder_ / "ours.ini";
    SystemProfileFile system;
    settings::IniProfileFile ours;
    for (const std::string& file : kFiles) {
        testing::WriteWholeFile(systemFile, file);
        testing::WriteWholeFile(ourFile, file);
        for (const Write& w : writes) {
            system.WriteString(systemFile.string(), w.section, w.key, w.value);
            ours.WriteString(ourFile.string(), w.section, w.key, w.value);
            EXPECT_EQ(testing::ReadWholeFile(ourFile), testing::ReadWholeFile(systemFile))
                << "file '" << file << "' after [" << w.section << "] " << w.key;
        }
    }
}

TEST_F(ComparisonTest, FirstSaveOfAMissingFileMatchesTheSystem) {
    const std::filesystem::path systemFile = folder_ / "system.ini";
    const std::filesystem::path ourFile = folder_ / "ours.ini";
    SystemProfileFile system;
    settings::IniProfileFile ours;
    for (const auto& [section, key] : {std::pair{"SPEED", "PlaySpeed:"}, {"SOUND", "SoundFile:"}}) {
        system.WriteString(systemFile.string(), section, key, "1");
        ours.WriteString(ourFile.string(), section, key, "1");
    }
    EXPECT_EQ(testing::ReadWholeFile(ourFile), testing::ReadWholeFile(systemFile));
}

}  // namespace
}  // namespace solvane

#endif  // _WIN32
