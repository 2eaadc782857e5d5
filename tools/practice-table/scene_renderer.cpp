#include "tools/practice-table/scene_renderer.h"

#include "tools/practice-table/noise.h"
#include "tools/practice-table/scene_art.h"

namespace solvane::practice {

namespace {

void DrawGame(Painter& painter, const Scene& scene) {
    painter.SetClip(ContentRect(scene));
    DrawGameBackground(painter, scene);
    if (scene.kind == SceneKind::Table) {
        DrawTable(painter, scene);
        DrawCards(painter, scene);
        DrawActionButtons(painter, scene);
    }
    DrawDialog(painter, scene);
    DrawYellowButton(painter, scene);
}

}  // namespace

Image RenderCleanScene(const Scene& scene) {
    if (!ValidateScene(scene).empty()) return Image();
    Image image(scene.windowWidth, scene.windowHeight);
    Painter painter(image);
    if (scene.kind == SceneKind::NoGame) {
        DrawNoGameWindow(painter, scene);
        return image;
    }
    DrawBrowserChrome(painter, scene);
    DrawGame(painter, scene);
    return image;
}

Image RenderScene(const Scene& scene) {
    Image image = RenderCleanScene(scene);
    AddNoise(image, scene.noise, scene.noiseSeed);
    return image;
}

}  // namespace solvane::practice
