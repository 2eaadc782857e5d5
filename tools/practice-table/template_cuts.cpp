#include "tools/practice-table/template_cuts.h"

#include <string>

#include "table/detector_catalog.h"
#include "table/element_layout.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/scene_art.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/template_catalog.h"
#include "vision/capture.h"

namespace solvane::practice {

namespace {

constexpr int32_t kHomeIconSize = 23;

Scene TableShowing(std::initializer_list<int32_t> slots) {
    Scene scene;
    scene.kind = SceneKind::Table;
    for (int32_t slot : slots) scene.shown[static_cast<size_t>(slot)] = 'X';
    return scene;
}

// A scene showing the element whose template this is, styled to show exactly that template.
Scene SceneFor(int32_t id, int32_t& slot) {
    switch (id) {
        case 166:
            slot = OkButton;
            return TableShowing({OkButton});
        case 167:
        case 168: {
            slot = FoldButton;
            Scene scene = TableShowing({FoldButton});
            scene.foldHighlighted = id == 168;
            return scene;
        }
        case 169:
        case 170: {
            slot = CheckButton;
            Scene scene = TableShowing({CheckButton});
            scene.checkHighlighted = id == 170;
            return scene;
        }
        case 171:
        case 172: {
            slot = CallButton;
            Scene scene = TableShowing({CallButton});
            scene.callStyle = id == 171 ? CallStyle::Brown : CallStyle::LightBrown;
            return scene;
        }
        case 173:
        case 174:
        case 175:
        case 176: {
            slot = BetButton;
            Scene scene = TableShowing({BetButton});
            scene.betColouring = id <= 174 ? BetColouring::Teal : BetColouring::Brown;
            scene.betHighlighted = id == 174 || id == 175;
            return scene;
        }
        case 177:
        case 178: {
            slot = RowLayoutMarker;
            Scene scene = TableShowing({RowLayoutMarker});
            scene.markerShade = id == 177 ? MarkerShade::Cream : MarkerShade::Dark;
            return scene;
        }
        case 179:
            slot = NoButton;
            return TableShowing({NoButton, YesButton});
        case 180:
            slot = YesButton;
            return TableShowing({NoButton, YesButton});
        case 181:
            slot = PlayAgainButton;
            return TableShowing({PlayAgainButton});
        case 182:
            slot = StartGameButton;
            return TableShowing({StartGameButton});
        case 996:
        case 997:
        case 998: {
            slot = YellowButton;
            Scene scene;
            scene.kind = SceneKind::Panel;
            scene.shown[YellowButton] = 'X';
            scene.yellowShade = id == 996   ? YellowShade::Gold
                                : id == 997 ? YellowShade::Pale
                                            : YellowShade::Lemon;
            return scene;
        }
        default:
            slot = -1;
            return TableShowing({});
    }
}

}  // namespace

TemplateCut CutFor(int32_t templateId, const DisplayScale& scale) {
    int32_t slot = -1;
    TemplateCut cut{ScaledScene(SceneFor(templateId, slot), scale), {}};
    if (templateId == 157) {
        cut.rect = TemplateRect(157, TableAnchor(cut.scene), scale);
    } else if (templateId == 183) {
        const Point anchor = TableAnchor(cut.scene);
        const Point offset = scale.Px(kSecondTablePieceOffset);
        cut.rect = TemplateRect(183, {anchor.x - offset.x, anchor.y - offset.y}, scale);
    } else if (templateId == 988) {
        const Point corner = HomeIconCorner(cut.scene);
        const int32_t size = scale.Px(kHomeIconSize);
        cut.rect = {corner.x, corner.y, corner.x + size - 1, corner.y + size - 1};
    } else if (const auto place = PlaceOf(cut.scene, slot)) {
        cut.rect = TemplateRect(templateId, place->centre, scale);
    }
    return cut;
}

TemplateSet CutAllTemplates(const DisplayScale& scale) {
    TemplateSet templates;
    for (const TemplateInfo& info : AllTemplates()) {
        const TemplateCut cut = CutFor(info.id, scale);
        const Image picture = RenderCleanScene(cut.scene);
        Image piece;
        CropBitmap(picture, cut.rect.left, cut.rect.top, cut.rect.right, cut.rect.bottom, piece);
        templates.emplace(info.id, std::move(piece));
    }
    return templates;
}

std::filesystem::path TemplateFile(const std::filesystem::path& folder, int32_t templateId) {
    return folder / (std::to_string(templateId) + ".bmp");
}

}  // namespace solvane::practice
