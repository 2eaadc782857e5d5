#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "table/detector_catalog.h"
#include "table/element_layout.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/template_cuts.h"
#include "vision/image.h"

namespace solvane::practice {

// The reader's searches, run on one window picture with the reader's rectangles, tolerances and
// search order, so the artwork can be proved findable before any reader exists.

struct AnchorHit {
    bool panel = false;
    Point anchor;
};

// One anchor search in a region: the yellow bar (998, 997, 996; its first hit must pass both
// pixel tests), else 157, else 183 plus its offset. None when nothing qualifies.
std::optional<AnchorHit> SearchAnchor(const Image& picture, const TemplateSet& templates,
                                      Rect region);

// The yellow bar's dark-label and orange-edge tests at a hit P.
bool PassesYellowBarTests(const Image& picture, Point p);

// One detector in its rectangle: the centre of the first template hit (yellow: that passes
// the pixel tests), or none.
std::optional<Point> RunDetector(const Image& picture, const TemplateSet& templates,
                                 const ElementDetector& detector, Rect rect);

// The home icon's tolerant search; its centre, or none.
std::optional<Point> SearchHomeIcon(const Image& picture, const TemplateSet& templates);

// The seven card places read as the reader reads them: rank and suit, dark ink first, then red.
CardFaces ReadCardPlaces(const Image& picture, Point anchor);

// Every way the picture of this scene disagrees with what the reader must find: an anchor
// missed or found in the wrong place or where there is none, an element missed, found where it
// is not drawn or found somewhere else first, a card read wrongly. Empty when all is well.
std::vector<std::string> FindabilityProblems(const Scene& scene, const Image& picture,
                                             const TemplateSet& templates);

}  // namespace solvane::practice
