// The folder of pictures the reader could not use: numbered files, the oldest dropped beyond the
// limit, other files left alone; and the cards no deal can show.

#include "table/unread_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/bmp_file.h"

namespace solvane::testing {
namespace {

namespace fs = std::filesystem;

class UnreadPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::remove_all(root_); }
    void TearDown() override { fs::remove_all(root_); }

    static Image Picture(uint8_t shade) {
        Image image(4, 3);
        image.Set(0, 0, {shade, shade, shade});
        return image;
    }
    std::vector<std::string> Names(const UnreadPictures& pictures) const {
        std::vector<std::string> names;
        for (const fs::path& file : pictures.Pictures()) names.push_back(file.filename().string());
        return names;
    }

    const fs::path root_ =
        fs::temp_directory_path() / ("solvane-unread-test-" + std::to_string(::getpid()));
};

TEST_F(UnreadPicturesTest, KeepsTheNewestUpToTheLimitAndLeavesOtherFilesAlone) {
    UnreadPictures pictures(root_ / "unread", 3);
    for (uint8_t shade = 1; shade <= 5; ++shade) ASSERT_TRUE(pictures.Keep(Picture(shade)));
    std::ofstream(root_ / "unread" / "notes.txt") << "mine";
    ASSERT_TRUE(pictures.Keep(Picture(6)));
    EXPECT_EQ(Names(pictures), (std::vector<std::string>{"unread-000004.bmp", "unread-000005.bmp",
                                                         "unread-000006.bmp"}));
    EXPECT_TRUE(fs::exists(root_ / "unread" / "notes.txt"));
    const BmpReadResult newest = ReadBmpFile(pictures.Pictures().back());
    ASSERT_TRUE(newest.Ok());
    EXPECT_EQ(newest.image, Picture(6));
}

// Numbering goes on after the highest number already there, also across a gap and past 999,999.
TEST_F(UnreadPicturesTest, ANewPictureTakesTheNumberAfterTheNewest) {
    fs::create_directories(root_);
    for (const char* name : {"unread-000002.bmp", "unread-000040.bmp", "unread-x.bmp"}) {
        std::ofstream(root_ / name) << "old";
    }
    UnreadPictures pictures(root_);
    ASSERT_TRUE(pictures.Keep(Picture(1)));
    EXPECT_EQ(Names(pictures), (std::vector<std::string>{"unread-000002.bmp", "unread-000040.bmp",
                                                         "unread-000041.bmp"}));
    std::ofstream(root_ / "unread-999999.bmp") << "old";
    ASSERT_TRUE(pictures.Keep(Picture(2)));
    EXPECT_EQ(Names(pictures).back(), "unread-1000000.bmp");
}

TEST_F(UnreadPicturesTest, APictureThatCannotBeWrittenIsAFailureThatSaysWhy) {
    fs::create_directories(root_);
    std::ofstream(root_ / "a file") << "not a folder";
    UnreadPictures pictures(root_ / "a file" / "unread");
    EXPECT_FALSE(pictures.Keep(Picture(1)));
    EXPECT_FALSE(pictures.Error().empty());
    UnreadPictures nothing(root_ / "unread");
    EXPECT_FALSE(nothing.Keep(Image{}));
    EXPECT_FALSE(nothing.Error().empty());
}

TEST(CardsThatCannotBe, TheSameCardAtTwoPlacesOnly) {
    const struct {
        CardList cards;
        bool impossible;
    } cases[] = {
        {{}, false},
        {{{'a', 's'}, {'a', 'h'}, {}, {}, {}, {}, {}}, false},
        {{{'a', 's'}, {'k', 'd'}, {'a', 's'}, {}, {}, {}, {}}, true},
        {{{}, {}, {'7', 'c'}, {}, {}, {}, {'7', 'c'}}, true},
        // Half-read cards are no evidence either way.
        {{{'a', '.'}, {'a', '.'}, {'.', 's'}, {'.', 's'}, {}, {}, {}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CardsThatCannotBe(c.cards), c.impossible);
}

}  // namespace
}  // namespace solvane::testing
