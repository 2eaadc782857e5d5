#pragma once

// Where the game draws each template's picture: the centre of the picture relative to the
// anchor, the element that shows it and the situation in which the game shows that element.
// Calibration cuts a user's own templates at these places; the reader itself only searches the
// wider rectangles of element_layout.h around them.

#include <cstdint>
#include <span>
#include <string_view>

#include "base/display_scale.h"
#include "base/geometry.h"

namespace solvane {

// The table artwork around the anchor (templates 157 and 183) has no element slot.
inline constexpr int32_t kTableArtworkSlot = -1;

struct TemplatePlace {
    int32_t slot = kTableArtworkSlot;
    // The name calibration takes and prints for the element: "bet", "play-again", ...
    std::string_view element;
    // The templates of the place; the looks the game gives the element (plain, highlighted,
    // other colourings) fill them in this order, the reader's search order.
    std::span<const int32_t> ids;
    // Centre of the template picture relative to the anchor.
    Point centre;
    // Where the game shows the element.
    std::string_view situation;
};

// The places on a table, relative to the table anchor, with the action buttons in two rows or
// (singleRow) in one row beside the row marker.
std::span<const TemplatePlace> TableTemplatePlaces(bool singleRow);

// The places on the lobby panel, relative to the panel anchor (the yellow bar's centre).
std::span<const TemplatePlace> PanelTemplatePlaces();

// A place entry of the element with this name (from the single-row list, which names every
// element); null when no element is named so.
const TemplatePlace* FindTemplatePlace(std::string_view element);

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The width and height of a template picture as the template table lists it; zero for an id
// that is not a template.
PictureSize TemplateSize(int32_t id);

// The rectangle (inclusive) a template picture covers when its centre is at centre, the centre
// being where a search reports the match: (left + width / 2, top + height / 2). At a display
// scale the listed size is the page's, and the picture that size at the scale.
Rect TemplatePictureRect(int32_t id, Point centre, const DisplayScale& scale = DisplayScale());

}  // namespace solvane
