// The main window's artwork in res/: made by solvane-artgen --skin without drift, every picture
// at the size the window expects, listed once in skin.rc, and the markers' white where the
// hint display must see through them.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "base/bmp_file.h"
#include "tools/artgen/skin_buttons.h"
#include "tools/artgen/skin_files.h"

namespace solvane::artgen {
namespace {

const std::filesystem::path kResFolder = std::filesystem::path(SOLVANE_SOURCE_DIR) / "res";

std::vector<uint8_t> ReadCommitted(const std::string& path) {
    std::ifstream in(kResFolder / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Image CommittedBitmap(int32_t id) {
    const BmpReadResult read = ReadBmpFile(kResFolder / "skin" / (std::to_string(id) + ".bmp"));
    EXPECT_TRUE(read.Ok()) << id << ": " << read.error;
    return read.image;
}

struct Size {
    int32_t width;
    int32_t height;
};

// The window's own figures: background, markers and the 100 x 30 buttons.
const std::map<int32_t, Size>& ExpectedBitmaps() {
    static const std::map<int32_t, Size> sizes = [] {
        std::map<int32_t, Size> out{{156, {227, 328}}, {158, {23, 23}}, {165, {20, 20}}};
        for (int32_t id = 138; id <= 155; ++id) out[id] = {100, 30};
        for (int32_t id = 159; id <= 164; ++id) out[id] = {100, 30};
        return out;
    }();
    return sizes;
}

constexpr Bgr kWhite{255, 255, 255};

// White pixels reachable from the picture's border through white 4-neighbours.
std::vector<bool> WhiteFromOutside(const Image& image) {
    const int32_t w = image.Width();
    const int32_t h = image.Height();
    std::vector<bool> seen(static_cast<size_t>(w * h), false);
    std::deque<std::pair<int32_t, int32_t>> queue;
    const auto visit = [&](int32_t x, int32_t y) {
        if (!image.Contains(x, y) || image.At(x, y) != kWhite) return;
        if (seen[static_cast<size_t>(y * w + x)]) return;
        seen[static_cast<size_t>(y * w + x)] = true;
        queue.emplace_back(x, y);
    };
    for (int32_t x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int32_t y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    return seen;
}

TEST(SkinArtworkTest, CommittedFilesAreWhatTheGeneratorMakes) {
    for (const SkinFile& file : MakeSkinFiles()) {
        SCOPED_TRACE(file.path);
        EXPECT_TRUE(ReadCommitted(file.path) == file.bytes)
            << "the artwork changed: run solvane-artgen --skin res and commit the files";
    }
}

TEST(SkinArtworkTest, EveryBitmapHasTheSizeTheWindowExpects) {
    for (const auto& [id, size] : ExpectedBitmaps()) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        const Image image = CommittedBitmap(id);
        EXPECT_EQ(image.Width(), size.width);
        EXPECT_EQ(image.Height(), size.height);
    }
}

TEST(SkinArtworkTest, ResourceScriptListsEachPictureAndIconOnce) {
    const std::vector<uint8_t> bytes = ReadCommitted("skin.rc");
    std::istringstream script(std::string(bytes.begin(), bytes.end()));
    std::map<int32_t, std::string> listed;
    std::string line;
    while (std::getline(script, line)) {
        if (line.empty() || line.starts_with("//")) continue;
        std::istringstream fields(line);
        int32_t id = 0;
        std::string type;
        std::string quoted;
        ASSERT_TRUE(fields >> id >> type >> quoted) << line;
        ASSERT_TRUE(quoted.size() > 2 && quoted.front() == '"' && quoted.back() == '"') << line;
        const std::string path = quoted.substr(1, quoted.size() - 2);
        EXPECT_TRUE(listed.emplace(id, type).second) << "listed twice: " << id;
        EXPECT_TRUE(std::filesystem::is_regular_file(kResFolder / path)) << path;
        EXPECT_EQ(path, (type == "ICON" ? "icons/" : "skin/") + std::to_string(id) +
                            (type == "ICON" ? ".ico" : ".bmp"));
    }
    std::map<int32_t, std::string> expected{{128, "ICON"}, {133, "ICON"}, {134, "ICON"}};
    for (const auto& entry : ExpectedBitmaps()) expected[entry.first] = "BITMAP";
    EXPECT_EQ(listed, expected);
}

// Every white pixel of the gem marker is ground: a white spot inside would show the display
// through the gem.
TEST(SkinArtworkTest, GemMarkerIsWhiteOnlyAroundTheGem) {
    const Image gem = CommittedBitmap(158);
    ASSERT_EQ(gem.Width(), 23);
    const std::vector<bool> outside = WhiteFromOutside(gem);
    int32_t gemPixels = 0;
    for (int32_t y = 0; y < gem.Height(); ++y) {
        for (int32_t x = 0; x < gem.Width(); ++x) {
            const bool white = gem.At(x, y) == kWhite;
            EXPECT_EQ(white, outside[static_cast<size_t>(y * gem.Width() + x)])
                << "white hole at " << x << "," << y;
            if (!white) ++gemPixels;
        }
    }
    // Drawn at (x - 12, y - 12), the gem is centred on (x, y): its outline mirrors about pixel
    // 12 both ways.
    EXPECT_NE(gem.At(12, 12), kWhite);
    for (int32_t y = 0; y < 23; ++y) {
        for (int32_t x = 2; x < 23; ++x) {
            EXPECT_EQ(gem.At(x, y) == kWhite, gem.At(24 - x, y) == kWhite) << x << "," << y;
            EXPECT_EQ(gem.At(y, x) == kWhite, gem.At(y, 24 - x) == kWhite) << y << "," << x;
        }
    }
    for (int32_t i = 0; i < 23; ++i) {
        for (int32_t edge : {0, 1}) {
            EXPECT_EQ(gem.At(edge, i), kWhite);
            EXPECT_EQ(gem.At(i, edge), kWhite);
        }
    }
    EXPECT_GT(gemPixels, 23 * 23 / 2);
}

// The frame marker is a closed ring: its inside is white and cut off from the outside.
TEST(SkinArtworkTest, FrameMarkerIsAClosedRedRingAroundWhite) {
    const Image frame = CommittedBitmap(165);
    ASSERT_EQ(frame.Width(), 20);
    const std::vector<bool> outside = WhiteFromOutside(frame);
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
            const bool inside = x >= 4 && x <= 15 && y >= 4 && y <= 15;
            const Bgr c = frame.At(x, y);
            EXPECT_FALSE(outside[static_cast<size_t>(y * 20 + x)]) << x << "," << y;
            if (inside) {
                EXPECT_EQ(c, kWhite) << x << "," << y;
            } else {
                EXPECT_GT(c.r, c.g + 60) << "not red at " << x << "," << y;
            }
        }
    }
}

TEST(SkinArtworkTest, EachButtonsStatesLookDifferentAndDisabledIsGrey) {
    std::map<std::string_view, std::vector<const ButtonPicture*>> byCaption;
    for (const ButtonPicture& picture : ButtonPictures()) {
        byCaption[picture.caption].push_back(&picture);
    }
    ASSERT_EQ(byCaption.size(), 6u);
    for (const auto& [caption, pictures] : byCaption) {
        SCOPED_TRACE(std::string(caption));
        ASSERT_EQ(pictures.size(), 4u);
        for (size_t a = 0; a < pictures.size(); ++a) {
            for (size_t b = a + 1; b < pictures.size(); ++b) {
                EXPECT_FALSE(CommittedBitmap(pictures[a]->id) == CommittedBitmap(pictures[b]->id))
                    << pictures[a]->id << " and " << pictures[b]->id;
            }
            if (pictures[a]->state != ButtonState::Disabled) continue;
            const Image disabled = CommittedBitmap(pictures[a]->id);
            for (int32_t y = 2; y < 28; ++y) {
                for (int32_t x = 2; x < 98; ++x) {
                    const Bgr c = disabled.At(x, y);
                    ASSERT_TRUE(c.r == c.g && c.g == c.b) << "colour at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace solvane::artgen
