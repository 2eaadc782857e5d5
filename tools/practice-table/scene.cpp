#include "tools/practice-table/scene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace solvane::practice {

namespace {

// The part of the game that must lie inside the content, relative to the anchor: the table
// artwork with both anchor pieces, the board and the buttons.
constexpr Rect kTableExtent{-530, -235, 216, 130};
// The panel: its dialog on the left, the yellow button on the right.
constexpr Rect kPanelExtent{-400, -75, 160, 30};
// The smallest window the chrome fits in, and the chrome height the home icon needs.
constexpr int32_t kMinWindowWidth = 200;
constexpr int32_t kMinContentTop = 101;

bool Contains(Rect outer, Rect inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

Rect Offset(Rect r, Point p) {
    return {r.left + p.x, r.top + p.y, r.right + p.x, r.bottom + p.y};
}

bool IsRankLetter(char c) {
    return std::string_view("23456789tjqka").find(c) != std::string_view::npos;
}

bool IsSuitLetter(char c) {
    return std::string_view("hcds").find(c) != std::string_view::npos;
}

bool SlotAllowed(SceneKind kind, int32_t slot) {
    if (kind == SceneKind::Panel) return slot >= NoButton && slot <= YellowButton;
    if (kind == SceneKind::Table) {
        return (slot >= OkButton && slot <= FoldButton) || slot == RowLayoutMarker;
    }
    return false;
}

int32_t CountShown(const Scene& scene, std::initializer_list<int32_t> slots) {
    int32_t count = 0;
    for (int32_t slot : slots) count += Shows(scene, slot) ? 1 : 0;
    return count;
}

std::string ValidateElements(const Scene& scene) {
    if (scene.shown.size() != static_cast<size_t>(kTableStateLength)) {
        return "the element list must have 26 places";
    }
    for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
        const char c = scene.shown[static_cast<size_t>(slot)];
        if (c != 'X' && c != '.') return "the element list may hold only 'X' and '.'";
        if (c == 'X' && !SlotAllowed(scene.kind, slot)) {
            return "element " + std::to_string(slot) + " cannot be shown on this kind of scene";
        }
    }
    if (Shows(scene, CallButton) && Shows(scene, CheckButton)) {
        return "Call and Check share one place";
    }
    const bool joinDialog = Shows(scene, YesButton) || Shows(scene, NoButton);
    const int32_t dialogs =
        CountShown(scene, {OkButton, PlayAgainButton, StartGameButton}) + (joinDialog ? 1 : 0);
    if (dialogs > 1) return "at most one dialog is shown at a time";
    if (scene.kind == SceneKind::Panel && !Shows(scene, YellowButton)) {
        return "a panel always shows the yellow button";
    }
    return {};
}

std::string ValidateCards(const Scene& scene) {
    for (const CardFace& face : scene.cards) {
        const bool empty = face.rank == '.' && face.suit == '.';
        if (!empty && !(IsRankLetter(face.rank) && IsSuitLetter(face.suit))) {
            return "a card is a rank of 23456789tjqka and a suit of hcds, or '..'";
        }
    }
    if (scene.kind != SceneKind::Table) {
        for (const CardFace& face : scene.cards) {
            if (!face.Empty()) return "only a table shows cards";
        }
    }
    for (size_t i = 0; i < scene.cards.size(); ++i) {
        for (size_t j = i + 1; j < scene.cards.size(); ++j) {
            if (!scene.cards[i].Empty() && scene.cards[i] == scene.cards[j]) {
                return "a card appears twice";
            }
        }
    }
    return {};
}

}  // namespace

Scene PageScene(const Scene& scene) {
    if (scene.scale.IsUnit()) return scene;
    Scene page = scene;
    const double factor = scene.scale.Factor();
    // A hair below, so that an exact multiple is not rounded up by the division's error.
    page.windowWidth = static_cast<int32_t>(std::ceil(scene.windowWidth / factor - 1e-9));
    page.windowHeight = static_cast<int32_t>(std::ceil(scene.windowHeight / factor - 1e-9));
    page.scale = DisplayScale();
    return page;
}

PageToScreen GameMapping(const Scene& scene) {
    if (scene.scale.IsUnit()) return {};
    const Scene page = PageScene(scene);
    const Point reference = SceneAnchor(page).value_or(GameOrigin(page));
    return {scene.scale, reference, scene.scale.Px(reference)};
}

PageToScreen ChromeMapping(const Scene& scene) {
    return {scene.scale, {0, 0}, {0, 0}};
}

Scene ScaledScene(Scene scene, const DisplayScale& scale) {
    scene.windowWidth = scale.Px(scene.windowWidth);
    scene.windowHeight = scale.Px(scene.windowHeight);
    scene.scale = scale;
    return scene;
}

Rect ContentRect(const Scene& scene) {
    const DisplayScale& s = scene.scale;
    return {s.Px(scene.contentOrigin.x), s.Px(scene.contentOrigin.y),
            scene.windowWidth - s.Px(kFrameWidth) - 1, scene.windowHeight - s.Px(kFrameWidth) - 1};
}

Point GameOrigin(const Scene& scene) {
    if (!scene.scale.IsUnit()) return GameMapping(scene).Map(GameOrigin(PageScene(scene)));
    const Rect content = ContentRect(scene);
    const int32_t spare = content.right - content.left + 1 - kGameWidth;
    return {content.left + std::max(spare / 2, 0), content.top};
}

Point TableAnchor(const Scene& scene) {
    if (!scene.scale.IsUnit()) return GameMapping(scene).Map(TableAnchor(PageScene(scene)));
    const Point origin = GameOrigin(scene);
    return {origin.x + kTableAnchorInGame.x, origin.y + kTableAnchorInGame.y};
}

Point YellowBarCentre(const Scene& scene) {
    if (!scene.scale.IsUnit()) return GameMapping(scene).Map(YellowBarCentre(PageScene(scene)));
    const Point origin = GameOrigin(scene);
    if (scene.kind == SceneKind::Panel) {
        return {origin.x + kPanelAnchorInGame.x, origin.y + kPanelAnchorInGame.y};
    }
    const Point anchor = TableAnchor(scene);
    return {anchor.x + kYellowOnTableOffset.x, anchor.y + kYellowOnTableOffset.y};
}

std::optional<Point> SceneAnchor(const Scene& scene) {
    switch (scene.kind) {
        case SceneKind::Table:
            return TableAnchor(scene);
        case SceneKind::Panel:
            return YellowBarCentre(scene);
        case SceneKind::NoGame:
            break;
    }
    return std::nullopt;
}

std::optional<Skin> SkinNamed(std::string_view name) {
    if (name == "classic") return Skin::Classic;
    if (name == "dusk") return Skin::Dusk;
    return std::nullopt;
}

std::string_view SkinName(Skin skin) {
    return skin == Skin::Dusk ? "dusk" : "classic";
}

bool Shows(const Scene& scene, int32_t slot) {
    return slot >= 0 && static_cast<size_t>(slot) < scene.shown.size() &&
           scene.shown[static_cast<size_t>(slot)] == 'X';
}

bool IsSingleRow(const Scene& scene) {
    return scene.kind == SceneKind::Table && Shows(scene, RowLayoutMarker);
}

TableState ShownState(const Scene& scene) {
    TableState state(kTableStateLength, '.');
    for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
        if (Shows(scene, slot) && SlotAllowed(scene.kind, slot)) {
            state[static_cast<size_t>(slot)] = 'X';
        }
    }
    return state;
}

std::string ValidateScene(const Scene& scene) {
    if (scene.windowWidth > 4096 || scene.windowHeight > 4096) {
        return "the window may be at most 4096 x 4096";
    }
    if (!scene.scale.IsUnit()) return ValidateScene(PageScene(scene));
    if (scene.windowWidth < kMinWindowWidth || scene.windowHeight < kMinWindowWidth) {
        return "the window must be at least 200 x 200";
    }
    const Rect content = ContentRect(scene);
    if (scene.contentOrigin.x < kFrameWidth || scene.contentOrigin.y < kMinContentTop ||
        content.right < content.left || content.bottom < content.top) {
        return "the content area must lie inside the window, below the browser bars";
    }
    if (std::string error = ValidateElements(scene); !error.empty()) return error;
    if (std::string error = ValidateCards(scene); !error.empty()) return error;
    if (scene.noise < 0 || scene.noise > 255) return "noise must be 0 to 255";
    if (scene.kind == SceneKind::Table &&
        !Contains(content, Offset(kTableExtent, TableAnchor(scene)))) {
        return "the content area is too small for the table";
    }
    if (scene.kind == SceneKind::Panel &&
        !Contains(content, Offset(kPanelExtent, YellowBarCentre(scene)))) {
        return "the content area is too small for the panel";
    }
    if (scene.opponents < 0 || scene.opponents > 4) return "opponents must be 0 to 4";
    return {};
}

}  // namespace solvane::practice
