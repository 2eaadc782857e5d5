#include "tools/practice-table/scene_renderer.h"

#include <algorithm>

#include "tools/practice-table/noise.h"
#include "tools/practice-table/scene_art.h"

namespace solvane::practice {

namespace {

// The art is drawn on the page at 100 %; the painter's mappings put it on the screen picture.
void DrawGame(Painter& painter, const Scene& scene) {
    DrawGameBackground(painter, scene);
    if (scene.kind == SceneKind::Table) {
        DrawTable(painter, scene);
        DrawCards(painter, scene);
        DrawActionButtons(painter, scene);
    }
    DrawDialog(painter, scene);
    DrawYellowButton(painter, scene);
}

// Draws a valid scene over a black picture of its size.
void DrawScene(const Scene& scene, Image& image) {
    const Scene page = PageScene(scene);
    Painter painter(image);
    painter.SetMapping(ChromeMapping(scene));
    if (scene.kind == SceneKind::NoGame) {
        DrawNoGameWindow(painter, page);
        return;
    }
    DrawBrowserChrome(painter, page);
    painter.SetMapping(GameMapping(scene));
    painter.SetScreenClip(ContentRect(scene));
    DrawGame(painter, page);
}

}  // namespace

Image RenderCleanScene(const Scene& scene) {
    if (!ValidateScene(scene).empty()) return Image();
    Image image(scene.windowWidth, scene.windowHeight);
    DrawScene(scene, image);
    return image;
}

Image RenderScene(const Scene& scene) {
    Image image = RenderCleanScene(scene);
    AddNoise(image, scene.noise, scene.noiseSeed);
    return image;
}

void RenderScene(const Scene& scene, Image& picture) {
    if (!ValidateScene(scene).empty()) {
        picture = Image();
        return;
    }
    if (picture.Width() == scene.windowWidth && picture.Height() == scene.windowHeight) {
        std::fill(picture.Bytes().begin(), picture.Bytes().end(), uint8_t{0});
    } else {
        picture = Image(scene.windowWidth, scene.windowHeight);
    }
    DrawScene(scene, picture);
    AddNoise(picture, scene.noise, scene.noiseSeed);
}

}  // namespace solvane::practice
