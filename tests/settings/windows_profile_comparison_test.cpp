// On Windows (and under Wine) the system's profile functions are the reference: the file-backed
// profile must read the files of profile_corpus/ the same way and rewrite them to the same bytes.
// Bytes can be compared because Wine, like ours, writes the whole file back in one normal form.
// Windows itself patches the file in place and keeps the rest of its layout, so against it only
// the values read back would agree.
//
// Left out on purpose:
// - Names, values and defaults of 32767 characters or more: the system cannot convert them to
//   Unicode, and Wine then carries on with an uninitialised pointer (a write deleted the key,
//   emptied it or crashed).
// - Characters missing from Windows-1252 that Wine replaces by a look-alike (U+0100 as "A"): ours
//   become "?", as all others do.
// - Malformed UTF-8 that encodes a surrogate or a code point beyond U+10FFFF: Wine makes fewer
//   U+FFFD of it than the usual rule.
// Where Wine and Windows part, the corpus follows Wine: Windows takes a UTF-8 mark for text (a
// header right after it is then no header) and FE FF files for ANSI; Wine and ours read both as
// Unicode.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/win32_profile_file.h"
#include "settings/ini_profile_file.h"
#include "settings_fixture.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;

using platform::win32::Win32ProfileFile;

struct CorpusFile {
    std::string name;
    std::string bytes;
};

std::vector<CorpusFile> LoadCorpus() {
    std::vector<CorpusFile> corpus;
    const fs::path folder = fs::path(SOLVANE_SOURCE_DIR) / "tests/settings/profile_corpus";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".ini") continue;
        corpus.push_back({entry.path().stem().string(), testing::ReadWholeFile(entry.path())});
    }
    std::sort(corpus.begin(), corpus.end(),
              [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
    return corpus;
}

// Bytes made readable in a failure message.
std::string Printable(const std::string& bytes, size_t limit = 120) {
    std::string out;
    for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    if (bytes.size() > limit) out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

// Equal bytes, with both shown readably when they differ.
::testing::AssertionResult SameBytes(const std::string& ours, const std::string& system) {
    if (ours == system) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "ours:   " << Printable(ours, 400) << "\nsystem: " << Printable(system, 400);
}

struct Query {
    std::string section;
    std::string key;
};

// One table for every file: the corpus files keep their cases under these names.
const std::vector<Query>& Queries() {
    static const std::vector<Query> queries = {
        {"S", "k"},
        {"S", "K"},
        {"s", "k"},
        {" S ", "  k\t"},
        {"S", "j"},
        {"S", "J"},
        {"S", "m"},
        {"S", "n"},
        {"S", ""},
        {"S", "missing"},
        {"S", "[k"},
        {"S", "]k"},
        {"S", "k]"},
        {"S", ";k"},
        {"S", "# hash"},
        {"S", std::string("j\0x", 3)},
        {"S", "m "},
        {"S", "\xE9"},
        {"S", "\xC9"},
        {"S", "\xC0"},
        {"S", std::string(5000, 'K')},
        {"S", std::string(5000, 'k')},
        {"S\x1a", "\x0bk\x0c"},
        {"T", "k"},
        {"t", "K"},
        {"T", "j"},
        {"", "k"},
        {"", "j"},
        {"", "m"},
        {"", "[S"},
        {" ", "k"},
        {"", "\xEF\xBB\xBFk"},
        {"\xEF\xBB\xBF[S]", "k"},
        {"missing", "k"},
        {"SS", "k"},
        {"S]", "k"},
        {"T]x", "k"},
        {"S] trailing", "k"},
        {"[S", "k"},
        {std::string("S\0T", 3), "k"},
        {std::string(5000, 'N'), "k"},
        {std::string(5000, 'n'), "k"},
        {"\xC9T\xC9", "k"},
        {"\xE9t\xE9", "k"},
        {"SPEED", "PlaySpeed:"},
        {"SPEED", "PlaySpeed"},
        {"speed", "playspeed:"},
        {"GENERAL", "AlwaysHint:"},
        {"GENERAL", "MinimizeToTray:"},
        {"AUTO-PLAY", "AlwaysPlayAgain:"},
        {"AUTO-PLAY", "PlayTime:"},
        {"AUTO-PLAY", "JoiningPlayer"},
        {"SOUND", "SoundFile:"},
    };
    return queries;
}

const int32_t kIntDefaults[] = {77, -5, 0};
const std::string kStringDefaults[] = {"dflt", "dflt  ", "\"quoted dflt\"", "", " lead ", "'"};

struct Write {
    std::string section;
    std::string key;
    std::string value;
};

struct WriteSequence {
    std::string name;
    std::vector<Write> writes;
};

const std::vector<WriteSequence>& WriteSequences() {
    static const std::vector<WriteSequence> sequences = {
        {"first save",
         {{"SPEED", "PlaySpeed:", "7"},
          {"GENERAL", "AlwaysHint:", "1"},
          {"GENERAL", "MinimizeToTray:", "0"},
          {"GENERAL", "AlwaysOnTop:", "1"},
          {"AUTO-PLAY", "AlwaysPlayAgain:", "1"},
          {"AUTO-PLAY", "PlayTime:", "6"},
          {"SOUND", "PlaySoundOnStart2:", "0"},
          {"SOUND", "SoundFile:", "Tellaro.wav"},
          {"AUTO-PLAY", "JoiningPlayer", "1"},
          {"AUTO-PLAY", "MissingPlayer", "1"}}},
        {"edits",
         {{"S", "k", "changed"},
          {"s", "K", "again"},
          {" S ", " j ", "  padded  "},
          {"S", "j", "padded  "},
          {"T", "new", "1"},
          {"S", "", "empty key"},
          {"S", "m", "\"quoted\""},
          {"S", "n", ""},
          {"New Section  ", "  k", "v"}}},
        {"values",
         {{"S", "k", std::string(32766, 'w')},
          {"S", "j", "caf\xE9 \x80\xFF"},
          {"", "k", "top"},
          {"S", "k", "tab\tinside\t"},
          {"S", "k", "  "},
          {"S", "\xE9", "1"},
          {"\xC9T\xC9", "k", "2"}}},
    };
    return sequences;
}

class ComparisonTest : public testing::ProgramFolderTest {
  protected:
    // A copy of the bytes under a name of its own, so that no cached view of an earlier file
    // answers for it.
    std::string Place(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / (name + "_" + std::to_string(placed_++) + ".ini");
        testing::WriteWholeFile(path, bytes);
        return path.string();
    }

    Win32ProfileFile system_;
    settings::IniProfileFile ours_;
    int placed_ = 0;
};

TEST_F(ComparisonTest, CorpusIsThere) {
    EXPECT_GE(LoadCorpus().size(), 40u);
}

TEST_F(ComparisonTest, ReadsOfTheCorpusMatchTheSystem) {
    const std::vector<Query>& queries = Queries();
    int compared = 0;
    for (const CorpusFile& file : LoadCorpus()) {
        const std::string path = Place(file.name, file.bytes);
        for (size_t i = 0; i < queries.size(); ++i) {
            const Query& q = queries[i];
            const int32_t intDefault = kIntDefaults[i % std::size(kIntDefaults)];
            const std::string& stringDefault = kStringDefaults[i % std::size(kStringDefaults)];
            const std::string where =
                file.name + ": [" + Printable(q.section, 40) + "] " + Printable(q.key, 40);
            EXPECT_EQ(ours_.GetInt(path, q.section, q.key, intDefault),
                      system_.GetInt(path, q.section, q.key, intDefault))
                << where;
            EXPECT_TRUE(SameBytes(ours_.GetString(path, q.section, q.key, stringDefault),
                                  system_.GetString(path, q.section, q.key, stringDefault)))
                << where;
            ++compared;
        }
    }
    std::printf("compared %d queries (integer and string) on the corpus\n", compared);
}

TEST_F(ComparisonTest, WritesToTheCorpusMatchTheSystem) {
    int compared = 0;
    for (const CorpusFile& file : LoadCorpus()) {
        for (const WriteSequence& sequence : WriteSequences()) {
            const std::string systemPath = Place(file.name, file.bytes);
            const std::string ourPath = Place(file.name, file.bytes);
            for (const Write& w : sequence.writes) {
                EXPECT_EQ(ours_.WriteString(ourPath, w.section, w.key, w.value),
                          system_.WriteString(systemPath, w.section, w.key, w.value));
                EXPECT_TRUE(
                    SameBytes(testing::ReadWholeFile(ourPath), testing::ReadWholeFile(systemPath)))
                    << file.name << ", " << sequence.name << ", after [" << Printable(w.section)
                    << "] " << Printable(w.key);
                ++compared;
            }
        }
    }
    std::printf("compared %d writes on the corpus\n", compared);
}

TEST_F(ComparisonTest, FirstSaveOfAMissingFileMatchesTheSystem) {
    const fs::path systemFile = folder_ / "system.ini";
    const fs::path ourFile = folder_ / "ours.ini";
    for (const auto& [section, key] : {std::pair{"SPEED", "PlaySpeed:"}, {"SOUND", "SoundFile:"}}) {
        system_.WriteString(systemFile.string(), section, key, "1");
        ours_.WriteString(ourFile.string(), section, key, "1");
    }
    EXPECT_EQ(testing::ReadWholeFile(ourFile), testing::ReadWholeFile(systemFile));
}

}  // namespace
}  // namespace solvane

#endif  // _WIN32
