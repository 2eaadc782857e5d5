#pragma once

#include <cstdint>
#include <optional>

#include "base/geometry.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// Where the renderer puts one element of a scene: the template picture it shows, the point a
// search for that template finds (the template's centre), and the clickable body.
struct ElementPlace {
    int32_t templateId = 0;
    Point centre;
    Rect body;
};

// The place of an element the scene shows; none when it does not show it.
std::optional<ElementPlace> PlaceOf(const Scene& scene, int32_t slot);

// The rectangle the reader clicks in for a shown element: the slot rectangle of an action
// button in the scene's arrangement, or the rectangle a dialog or yellow-button detector moves
// its slot onto around the hit. None when the element is not shown or not clickable.
std::optional<Rect> ReaderClickRect(const Scene& scene, int32_t slot);

// The shown element whose clickable body holds the window point, or -1.
int32_t ElementAtPoint(const Scene& scene, Point point);

// The rectangle a template occupies when its centre is at centre (inclusive), at its listed size
// or that size at a scale.
Rect TemplateRect(int32_t templateId, Point centre, const DisplayScale& scale = DisplayScale());

// The template each styled element shows.
int32_t BetTemplate(BetColouring colouring, bool highlighted);
int32_t CallTemplate(CallStyle style);
int32_t YellowTemplate(YellowShade shade);
int32_t MarkerTemplate(MarkerShade shade);

// Centres relative to the anchor: the dialog buttons, and the action buttons in both
// arrangements (the centre of each slot's rectangle, where the caption is printed).
Point DialogButtonCentre(int32_t slot);
Point ActionButtonCentre(int32_t slot, bool singleRow);
// The top-left corner of the row marker strip, relative to the anchor.
inline constexpr Point kRowMarkerCorner{-178, 88};
// The dialog box that holds OK, Yes and No, Play Again or Start Game, relative to the anchor.
inline constexpr Rect kDialogBox{-395, -68, -45, 24};
inline constexpr Rect kOkDialogBox{-330, -64, -142, 20};

}  // namespace solvane::practice
