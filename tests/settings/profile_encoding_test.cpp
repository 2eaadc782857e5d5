#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/ini_document.h"
#include "settings/profile_encoding.h"

namespace solvane::settings {
namespace {

using namespace std::string_literals;

struct DecodeCase {
    const char* what;
    std::string bytes;
    ProfileEncoding encoding;
    std::string text;
};

class ProfileDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ProfileDecodeTest, ReadsTheFileAsTheSystemDoes) {
    const DecodeCase& c = GetParam();
    const DecodedProfile decoded = DecodeProfile(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding) << c.what;
    EXPECT_EQ(decoded.text, c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileDecodeTest,
    ::testing::Values(
        DecodeCase{"no mark: bytes as they are", "k=caf\xE9\x80\0"s, ProfileEncoding::Ansi,
                   "k=caf\xE9\x80\0"s},
        DecodeCase{"UTF-8 mark", "\xEF\xBB\xBFk=caf\xC3\xA9", ProfileEncoding::Utf8,
                   "k=caf\xC3\xA9"},
        DecodeCase{"UTF-8 mark not at the start", "k\xEF\xBB\xBF", ProfileEncoding::Ansi,
                   "k\xEF\xBB\xBF"},
        DecodeCase{"malformed UTF-8: one U+FFFD per broken sequence",
                   "\xEF\xBB\xBF"
                   "a\x80"
                   "b\xE2\x82"
                   "c\xC0\xAF"
                   "d\xFF"
                   "e\xC3",
                   ProfileEncoding::Utf8,
                   "a\xEF\xBF\xBD"
                   "b\xEF\xBF\xBD"
                   "c\xEF\xBF\xBD\xEF\xBF\xBD"
                   "d\xEF\xBF\xBD"
                   "e\xEF\xBF\xBD"},
        DecodeCase{"UTF-16LE", "\xFF\xFEk\0=\0\xE9\0\xAC\x20"s, ProfileEncoding::Utf16Le,
                   "k=\xC3\xA9\xE2\x82\xAC"},
        DecodeCase{"UTF-16BE", "\xFE\xFF\0k\0=\0\xE9"s, ProfileEncoding::Utf16Be, "k=\xC3\xA9"},
        DecodeCase{"surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, ProfileEncoding::Utf16Le,
                   "\xF0\x9F\x98\x80"},
        DecodeCase{"unpaired surrogates keep their own form", "\xFF\xFE\x00\xD8k\0\x00\xDC"s,
                   ProfileEncoding::Utf16Le, "\xED\xA0\x80k\xED\xB0\x80"},
        DecodeCase{"odd last byte",
                   "\xFF\xFEk\0"s
                   "7",
                   ProfileEncoding::Utf16Le, "k7"},
        DecodeCase{"mark alone", "\xFF\xFE", ProfileEncoding::Utf16Le, ""}));

TEST(ProfileEncodeTest, UnicodeFilesAreWrittenBackUnchanged) {
    for (const std::string& bytes :
         {"\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE9\0\x3D\xD8\x00\xDE\x00\xD8\x00\xDC"s,
          "\xFE\xFF\0k\0=\x65\xE5"s, "\xEF\xBB\xBFk=\xE6\x97\xA5\xF0\x9F\x98\x80"s}) {
        const DecodedProfile decoded = DecodeProfile(bytes);
        EXPECT_EQ(EncodeProfile(decoded.text, decoded.encoding), bytes);
    }
}

TEST(ProfileEncodeTest, AnsiIsWindows1252) {
    EXPECT_EQ(AnsiToUtf8("a\x80\x81\x9F\xA0\xE9"), "a\xE2\x82\xAC\xC2\x81\xC5\xB8\xC2\xA0\xC3\xA9");
    EXPECT_EQ(Utf8ToAnsi("a\xE2\x82\xAC\xC2\x81\xC5\xB8\xC2\xA0\xC3\xA9"), "a\x80\x81\x9F\xA0\xE9");
    // Missing characters: one "?" per UTF-16 unit.
    EXPECT_EQ(Utf8ToAnsi("\xE6\x97\xA5|\xF0\x9F\x98\x80|\xED\xA0\x80|\xEF\xBF\xBD"), "?|??|?|?");
}

TEST(ProfileEncodingDocumentTest, UnicodeFileIsSearchedAndWrittenInItsOwnEncoding) {
    const std::u16string text = u"\uFEFF[caf\u00E9]\r\n\u00E9=\u20AC \u65E5\r\n";
    const std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    IniDocument document = IniDocument::Parse(bytes);
    EXPECT_EQ(document.Value("CAF\xE9", "\xE9"), std::optional<std::string>("\x80 ?"));
    // Only ASCII letters match regardless of case.
    EXPECT_EQ(document.Value("caf\xC9", "\xE9"), std::nullopt);

    EXPECT_TRUE(document.Set("caf\xE9", "k", "\xFF"));
    const std::u16string written = u"\uFEFF[caf\u00E9]\r\n\u00E9=\u20AC \u65E5\r\nk=\u00FF\r\n";
    EXPECT_EQ(document.Serialize(),
              std::string(reinterpret_cast<const char*>(written.data()), written.size() * 2));
}

}  // namespace
}  // namespace solvane::settings
