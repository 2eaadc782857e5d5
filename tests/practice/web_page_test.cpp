// The practice scene as a web page: self-contained, one piece of markup for every card and
// control the scene shows; and the browser's drawing framed in the practice window.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-web/web_frame.h"
#include "tools/practice-web/web_page.h"

namespace solvane::practice {
namespace {

constexpr uint64_t kSeeds = 300;

int32_t Count(std::string_view text, std::string_view part) {
    int32_t n = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(WebPage, FetchesNothingFromOutside) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const std::string page = WebPage(RandomScene(seed));
        for (const std::string_view outside : {"http", "src=", "@import", "<script", "<link"}) {
            EXPECT_EQ(page.find(outside), std::string::npos) << "seed " << seed << ": " << outside;
        }
        EXPECT_EQ(Count(page, "url("), Count(page, "url(#")) << "seed " << seed;
    }
}

TEST(WebPage, HoldsOnePieceOfMarkupForEveryCardAndControlShown) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const Scene scene = RandomScene(seed);
        const std::string page = WebPage(scene);
        int32_t cards = 0;
        for (const CardFace& face : scene.cards) cards += face.Empty() ? 0 : 1;
        int32_t buttons = 0;
        for (int32_t slot = OkButton; slot <= FoldButton; ++slot) {
            buttons += Shows(scene, slot) && slot != YellowButton ? 1 : 0;
        }
        const bool table = scene.kind == SceneKind::Table;
        EXPECT_EQ(Count(page, "class=\"card\""), cards) << "seed " << seed;
        EXPECT_EQ(Count(page, "class=\"btn "), buttons) << "seed " << seed;
        EXPECT_EQ(Count(page, "class=\"yellow "), Shows(scene, YellowButton) ? 1 : 0)
            << "seed " << seed;
        EXPECT_EQ(Count(page, "class=\"marker "), Shows(scene, RowLayoutMarker) ? 1 : 0)
            << "seed " << seed;
        EXPECT_EQ(Count(page, "url(#gem)"), table && !scene.hide157 ? 1 : 0) << "seed " << seed;
    }
}

TEST(WebPage, FillsTheContentArea) {
    const Scene scene = RandomScene(7);
    const PageSize size = WebPageSize(scene);
    const Rect content = ContentRect(scene);
    EXPECT_EQ(size.width, content.right - content.left + 1);
    EXPECT_EQ(size.height, content.bottom - content.top + 1);
    const std::string body = "body{width:" + std::to_string(size.width) +
                             "px;height:" + std::to_string(size.height) + "px}";
    EXPECT_NE(WebPage(scene).find(body), std::string::npos);
}

Image Filled(int32_t width, int32_t height, Bgr colour) {
    Image image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) image.Set(x, y, colour);
    }
    return image;
}

TEST(FrameBrowserContent, PutsTheDrawingInTheContentAreaOfThePracticeWindow) {
    Scene scene = RandomScene(7);
    scene.noise = 0;
    const Rect area = ContentRect(scene);
    const PageSize size = WebPageSize(scene);
    constexpr Bgr kPage{10, 200, 30};
    struct Case {
        int32_t width;
        int32_t height;
        int32_t paintedWidth;
        int32_t paintedHeight;
    };
    const Case cases[] = {
        {size.width, size.height, size.width, size.height},
        {size.width + 9, size.height + 3, size.width, size.height},          // cut to the area
        {size.width - 4, size.height - 2, size.width - 4, size.height - 2},  // rest left black
    };
    const Image chrome = RenderCleanScene(scene);
    for (const Case& c : cases) {
        const Image framed = FrameBrowserContent(scene, Filled(c.width, c.height, kPage));
        ASSERT_EQ(framed.Width(), scene.windowWidth);
        ASSERT_EQ(framed.Height(), scene.windowHeight);
        for (int32_t y = 0; y < framed.Height(); ++y) {
            for (int32_t x = 0; x < framed.Width(); ++x) {
                const int32_t cx = x - area.left;
                const int32_t cy = y - area.top;
                const bool inArea =
                    x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
                Bgr want = chrome.At(x, y);
                if (inArea) {
                    const bool painted = cx < c.paintedWidth && cy < c.paintedHeight;
                    want = painted ? kPage : Bgr{};
                }
                ASSERT_EQ(framed.At(x, y), want)
                    << c.width << " x " << c.height << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(FrameBrowserContent(scene, Image()).Empty());
}

}  // namespace
}  // namespace solvane::practice
