#include "tools/practice-table/element_places.h"

#include "table/element_layout.h"
#include "tools/practice-table/template_catalog.h"

namespace solvane::practice {

namespace {

Point Add(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

// The rectangle a dialog or yellow-button detector moves its slot onto around a hit.
Rect HitRect(int32_t slot, Point centre, const DisplayScale& scale) {
    AnchorOffsets offsets;
    if (!HitRectOffsets(slot, offsets)) return {centre.x, centre.y, centre.x, centre.y};
    return offsets.At(centre, scale);
}

// The slot rectangle of an action button in the scene's arrangement.
Rect ActionSlotRect(const Scene& scene, int32_t slot) {
    const Point anchor = TableAnchor(scene);
    ElementRects rects = TwoRowElementRects(anchor, scene.scale);
    if (IsSingleRow(scene)) PlaceActionButtonsInOneRow(rects, anchor, scene.scale);
    return rects[static_cast<size_t>(slot)];
}

int32_t ActionTemplate(const Scene& scene, int32_t slot) {
    switch (slot) {
        case BetButton:
            return BetTemplate(scene.betColouring, scene.betHighlighted);
        case CallButton:
            return CallTemplate(scene.callStyle);
        case CheckButton:
            return scene.checkHighlighted ? 170 : 169;
        default:
            return scene.foldHighlighted ? 168 : 167;
    }
}

int32_t DialogTemplate(int32_t slot) {
    switch (slot) {
        case OkButton:
            return 166;
        case NoButton:
            return 179;
        case PlayAgainButton:
            return 181;
        case YesButton:
            return 180;
        default:
            return 182;
    }
}

// The anchor the dialogs hang from: the table's, or the yellow bar on a panel.
Point DialogAnchor(const Scene& scene) {
    return scene.kind == SceneKind::Panel ? YellowBarCentre(scene) : TableAnchor(scene);
}

// The whole button around its bar: an orange frame, the bar, the label. It reaches from 14
// rows above to 16 below the bar's centre whatever the shade, so it holds the reader's click
// rectangle.
Rect YellowBody(Point bar) {
    return {bar.x - 3, bar.y - 14, bar.x + 158, bar.y + 16};
}

// The place at a scale: the page's centre through the game's mapping, the body as the reader
// sees it around that centre (or, for the yellow button, the page's body on the screen).
std::optional<ElementPlace> ScreenPlaceOf(const Scene& scene, int32_t slot) {
    const std::optional<ElementPlace> page = PlaceOf(PageScene(scene), slot);
    if (!page) return std::nullopt;
    const PageToScreen mapping = GameMapping(scene);
    ElementPlace place{page->templateId, mapping.Map(page->centre), mapping.Box(page->body)};
    if (slot >= BetButton && slot <= FoldButton) {
        place.body = ActionSlotRect(scene, slot);
    } else if (slot == RowLayoutMarker) {
        place.body = TemplateRect(place.templateId, place.centre, scene.scale);
    } else if (slot != YellowButton) {
        place.body = HitRect(slot, place.centre, scene.scale);
    }
    return place;
}

}  // namespace

Rect TemplateRect(int32_t templateId, Point centre, const DisplayScale& scale) {
    const TemplateInfo info = TemplateById(templateId);
    const int32_t width = scale.Px(info.width);
    const int32_t height = scale.Px(info.height);
    const int32_t left = centre.x - width / 2;
    const int32_t top = centre.y - height / 2;
    return {left, top, left + width - 1, top + height - 1};
}

int32_t BetTemplate(BetColouring colouring, bool highlighted) {
    if (colouring == BetColouring::Teal) return highlighted ? 174 : 173;
    return highlighted ? 175 : 176;
}

int32_t CallTemplate(CallStyle style) {
    return style == CallStyle::Brown ? 171 : 172;
}

int32_t YellowTemplate(YellowShade shade) {
    switch (shade) {
        case YellowShade::Gold:
            return 996;
        case YellowShade::Pale:
            return 997;
        case YellowShade::Lemon:
            break;
    }
    return 998;
}

int32_t MarkerTemplate(MarkerShade shade) {
    return shade == MarkerShade::Cream ? 177 : 178;
}

Point DialogButtonCentre(int32_t slot) {
    switch (slot) {
        case OkButton:
            return {-236, 4};
        case YesButton:
            return {-260, 2};
        case NoButton:
            return {-180, 2};
        default:
            return {-220, 2};
    }
}

Point ActionButtonCentre(int32_t slot, bool singleRow) {
    if (singleRow) {
        switch (slot) {
            case BetButton:
                return {1, 60};
            case FoldButton:
                return {-140, 60};
            default:
                return {-75, 60};
        }
    }
    switch (slot) {
        case BetButton:
            return {-17, 47};
        case FoldButton:
            return {-122, 103};
        default:
            return {-122, 55};
    }
}

std::optional<ElementPlace> PlaceOf(const Scene& scene, int32_t slot) {
    if (slot < 0 || slot >= kTableStateLength) return std::nullopt;
    if (!scene.scale.IsUnit()) return ScreenPlaceOf(scene, slot);
    if (ShownState(scene)[static_cast<size_t>(slot)] != 'X') return std::nullopt;
    switch (slot) {
        case OkButton:
        case NoButton:
        case PlayAgainButton:
        case YesButton:
        case StartGameButton: {
            const Point centre = Add(DialogAnchor(scene), DialogButtonCentre(slot));
            return ElementPlace{DialogTemplate(slot), centre, HitRect(slot, centre, scene.scale)};
        }
        case YellowButton: {
            const Point bar = YellowBarCentre(scene);
            const int32_t id = YellowTemplate(scene.yellowShade);
            return ElementPlace{id, bar, YellowBody(bar)};
        }
        case BetButton:
        case CallButton:
        case CheckButton:
        case FoldButton: {
            const Point centre =
                Add(TableAnchor(scene), ActionButtonCentre(slot, IsSingleRow(scene)));
            return ElementPlace{ActionTemplate(scene, slot), centre, ActionSlotRect(scene, slot)};
        }
        case RowLayoutMarker: {
            const int32_t id = MarkerTemplate(scene.markerShade);
            const Point corner = Add(TableAnchor(scene), kRowMarkerCorner);
            const TemplateInfo info = TemplateById(id);
            const Point centre{corner.x + info.width / 2, corner.y + info.height / 2};
            return ElementPlace{id, centre, TemplateRect(id, centre)};
        }
        default:
            return std::nullopt;
    }
}

std::optional<Rect> ReaderClickRect(const Scene& scene, int32_t slot) {
    const auto place = PlaceOf(scene, slot);
    if (!place || slot == RowLayoutMarker) return std::nullopt;
    if (slot >= BetButton) return ActionSlotRect(scene, slot);
    return HitRect(slot, place->centre, scene.scale);
}

int32_t ElementAtPoint(const Scene& scene, Point point) {
    for (int32_t slot = OkButton; slot <= FoldButton; ++slot) {
        const auto place = PlaceOf(scene, slot);
        if (place && point.x >= place->body.left && point.x <= place->body.right &&
            point.y >= place->body.top && point.y <= place->body.bottom) {
            return slot;
        }
    }
    return -1;
}

}  // namespace solvane::practice
