#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "settings/profile_text.h"

namespace solvane::settings {
namespace {

struct IntegerCase {
    std::string text;
    int32_t expected;
};

class ProfileIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ProfileIntegerTest, ReadsLeadingDigitsLikeTheSystem) {
    EXPECT_EQ(static_cast<int32_t>(ParseProfileInteger(GetParam().text)), GetParam().expected)
        << "text '" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileIntegerTest,
    ::testing::Values(IntegerCase{"7", 7}, IntegerCase{"3x", 3}, IntegerCase{"12 34", 12},
                      IntegerCase{"abc", 0}, IntegerCase{"", 0}, IntegerCase{"-5", -5},
                      IntegerCase{"+4", 4}, IntegerCase{"-", 0}, IntegerCase{"--3", 0},
                      IntegerCase{"+-3", 0}, IntegerCase{" \x01 9", 9}, IntegerCase{"08", 8},
                      IntegerCase{"0x1F", 31}, IntegerCase{"0X1F", 0}, IntegerCase{"0x", 0},
                      IntegerCase{"0xg", 0}, IntegerCase{"0o17", 15}, IntegerCase{"0b101", 5},
                      IntegerCase{"0b102", 2}, IntegerCase{"-0x10", -16},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"2147483648", INT32_MIN},
                      IntegerCase{"4294967297", 1}, IntegerCase{"-2147483648", INT32_MIN}));

struct EntryCase {
    std::string value;
    size_t bufferChars;
    std::string expected;
};

class ProfileEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ProfileEntryTest, StripsOnePairOfQuotesAndCutsToTheBuffer) {
    EXPECT_EQ(CopyProfileEntry(GetParam().value, GetParam().bufferChars), GetParam().expected)
        << "value '" << GetParam().value << "' into " << GetParam().bufferChars;
}

const std::string k29(29, '9');
const std::string k30(30, '9');

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileEntryTest,
    ::testing::Values(EntryCase{"plain", kWholeValue, "plain"},
                      EntryCase{"\"a b\"", kWholeValue, "a b"},
                      EntryCase{"'a b'", kWholeValue, "a b"},
                      EntryCase{"\"\"a\"\"", kWholeValue, "\"a\""},
                      EntryCase{"\"\"", kWholeValue, ""}, EntryCase{"\"", kWholeValue, "\""},
                      EntryCase{"'", kWholeValue, "'"}, EntryCase{"\"a'", kWholeValue, "\"a'"},
                      EntryCase{"a\"", kWholeValue, "a\""},
                      EntryCase{"in \"middle\" only", kWholeValue, "in \"middle\" only"},
                      EntryCase{std::string(40000, 'v'), kWholeValue, std::string(40000, 'v')},
                      EntryCase{k30 + "1", kIntegerReadChars, k29},
                      // 29 digits and the closing quote fill the buffer: one more goes.
                      EntryCase{"\"" + k29 + "\"", kIntegerReadChars, k29.substr(1)},
                      EntryCase{"\"" + k30 + "\"", kIntegerReadChars, k29},
                      EntryCase{"\"12\"", kIntegerReadChars, "12"}));

TEST(DefaultValueTest, LosesTrailingSpacesButNotItsFirstCharacter) {
    EXPECT_EQ(TrimDefaultValue("Tellaro.wav  "), "Tellaro.wav");
    EXPECT_EQ(TrimDefaultValue("  a"), "  a");
    EXPECT_EQ(TrimDefaultValue("a\t "), "a\t");
    EXPECT_EQ(TrimDefaultValue("   "), " ");
    EXPECT_EQ(TrimDefaultValue(""), "");
}

TEST(NameComparisonTest, IgnoresAsciiCaseOnly) {
    EXPECT_TRUE(EqualsIgnoringCase("AUTO-PLAY", "auto-Play"));
    EXPECT_FALSE(EqualsIgnoringCase("PlaySpeed:", "PlaySpeed"));
    EXPECT_FALSE(EqualsIgnoringCase("[", "{"));  // 0x5B and 0x7B differ by the case bit only
    EXPECT_FALSE(EqualsIgnoringCase("\xC9", "\xE9"));
}

}  // namespace
}  // namespace solvane::settings
