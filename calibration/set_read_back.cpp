#include "calibration/set_read_back.h"

#include "calibration/glyph_file_scope.h"
#include "calibration/template_calibration.h"
#include "table/element_layout.h"
#include "table/template_places.h"

namespace solvane {

namespace {

std::string KindName(AnchorKind kind) {
    return kind == AnchorKind::PanelAnchor ? "panel" : "table";
}

std::string AnchorText(const AnchorAt& anchor) {
    return std::to_string(anchor.point.x) + " " + std::to_string(anchor.point.y) + " (" +
           KindName(anchor.kind) + ")";
}

bool Agrees(const AnchorAt& found, const AnchorAt& anchor, const DisplayScale& scale) {
    if (found == anchor) return true;
    if (anchor.kind != AnchorKind::TableAnchor || found.kind != AnchorKind::PanelAnchor) {
        return false;
    }
    const Point bar = scale.Px(FindTemplatePlace("yellow")->centre);
    return found.point == Point{anchor.point.x + bar.x, anchor.point.y + bar.y};
}

}  // namespace

std::vector<std::string> SetReadBack::Lines(const AnchorAt& anchor) const {
    std::vector<std::string> lines;
    if (!found) {
        lines.push_back("anchor: the set does not find the anchor on this shot");
    } else if (!anchorAgrees) {
        lines.push_back("anchor: the set finds it at " + AnchorText(*found) + ", not at " +
                        AnchorText(anchor));
    }
    for (const int32_t slot : notFound) {
        lines.push_back(ElementName(slot) +
                        ": shown, but the set does not find it on this shot; it lacks this look");
    }
    return lines;
}

SetReadBack ReadBackWithSet(const Image& shot, const AnchorAt& anchor, const TableState& shown,
                            platform::Resources* templates, const DisplayScale& scale) {
    SetReadBack result;
    StillPicture still(shot, scale, templates);
    result.found = still.FindAnchor();
    result.anchorAgrees = result.found && Agrees(*result.found, anchor, scale);
    still.AdoptAnchor(anchor);
    const TableState found = still.DetectElements(shown);
    for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
        // Around a panel anchor only the panel's elements are read.
        const bool readHere = anchor.kind == AnchorKind::TableAnchor || slot == YellowButton ||
                              (slot >= NoButton && slot <= StartGameButton);
        if (readHere && IsShown(shown, slot) && !IsShown(found, slot)) {
            result.notFound.push_back(slot);
        }
    }
    return result;
}

std::vector<std::string> ReadBackCards(const Image& shot, const AnchorAt& anchor,
                                       const CardLabels& cards,
                                       const std::filesystem::path& glyphFile,
                                       const DisplayScale& scale) {
    std::vector<std::string> lines;
    if (anchor.kind != AnchorKind::TableAnchor) return lines;
    const GlyphFileScope glyphs(glyphFile, scale);
    StillPicture still(shot, scale, nullptr);
    still.AdoptAnchor(anchor);
    const std::string read = still.ReadCards();
    for (size_t place = 0; place < cards.size(); ++place) {
        const std::string& typed = cards[place];
        const std::string got = read.substr(place * 3, 2);
        if (typed == ".." || got == typed) continue;
        const auto index = static_cast<int32_t>(place);
        lines.push_back("card " + std::to_string(index) +
                        (IsHoleCardPlace(index) ? " (hole)" : " (board)") + ": typed " + typed +
                        ", the set reads " + got + "; it lacks this look");
    }
    return lines;
}

}  // namespace solvane
