#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/fake/fake_desktop.h"

namespace solvane::platform {
namespace {

// What a capture must show, worked out one pixel at a time: black off the screen, the
// background on it, then every shown window from the bottom up, black where a window is larger
// than its contents. A window's own capture shows its contents inside its bounds, black outside.
Bgr ExpectedPixel(const FakeDesktop& desktop, WindowHandle window, Point p) {
    if (window != FakeDesktop::kDesktop) {
        const FakeWindow* own = desktop.Find(window);
        const Point s{own->bounds.left + p.x, own->bounds.top + p.y};
        const Rect& b = own->bounds;
        if (s.x < b.left || s.x >= b.right || s.y < b.top || s.y >= b.bottom) return {};
        return own->contents.AtOrBlack(s.x - b.left, s.y - b.top);
    }
    if (p.x < 0 || p.y < 0 || p.x >= desktop.Width() || p.y >= desktop.Height()) return {};
    Bgr colour{7, 8, 9};
    for (const FakeWindow& w : desktop.Windows()) {
        const Rect& b = w.bounds;
        if (!w.visible || w.minimized || p.x < b.left || p.x >= b.right || p.y < b.top ||
            p.y >= b.bottom) {
            continue;
        }
        colour = w.contents.AtOrBlack(p.x - b.left, p.y - b.top);
    }
    return colour;
}

Image Noise(std::mt19937& random, int32_t width, int32_t height) {
    Image image(width, height);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            image.Set(x, y,
                      {static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random)),
                       static_cast<uint8_t>(byte(random))});
        }
    }
    return image;
}

// Random desktops of overlapping windows, some partly off the screen, one grown beyond its
// contents, one hidden, one minimised; random capture rectangles on and off the screen.
TEST(FakeCaptureTest, CapturesMatchAPixelByPixelComposition) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int32_t> place(-40, 150);
    std::uniform_int_distribution<int32_t> size(1, 80);
    for (int desk = 0; desk < 20; ++desk) {
        FakeDesktop desktop(160, 120, {7, 8, 9});
        WindowHandle windows[5];
        for (WindowHandle& w : windows) {
            w = desktop.AddWindow(place(random), place(random),
                                  Noise(random, size(random), size(random)));
        }
        const Rect grown = desktop.Find(windows[0])->bounds;
        desktop.ResizeWindow(windows[0], grown.right - grown.left + 9,
                             grown.bottom - grown.top + 7);
        desktop.SetVisible(windows[1], false);
        desktop.SetMinimized(windows[2], true);
        for (int shot = 0; shot < 40; ++shot) {
            const WindowHandle source =
                shot % 4 == 0 ? windows[shot / 4 % 5] : FakeDesktop::kDesktop;
            const Rect r{place(random), place(random), 0, 0};
            const Rect rect{r.left, r.top, r.left + size(random) - 1, r.top + size(random) - 1};
            Image out;
            ASSERT_TRUE(desktop.CaptureWindowRect(source, rect, out));
            Image expected(rect.right - rect.left + 1, rect.bottom - rect.top + 1);
            for (int32_t y = 0; y < expected.Height(); ++y) {
                for (int32_t x = 0; x < expected.Width(); ++x) {
                    expected.Set(x, y,
                                 ExpectedPixel(desktop, source, {rect.left + x, rect.top + y}));
                }
            }
            ASSERT_EQ(out.Width(), expected.Width());
            ASSERT_EQ(out.Height(), expected.Height());
            EXPECT_EQ(out.Bytes(), expected.Bytes())
                << "desktop " << desk << " shot " << shot << " rect " << rect.left << ","
                << rect.top << "," << rect.right << "," << rect.bottom;
        }
    }
}

}  // namespace
}  // namespace solvane::platform
