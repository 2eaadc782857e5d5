#pragma once

// Reading a still picture of the game window as the program reads the screen, without a desktop:
// the picture is the snapshot every search cuts from, the anchor is searched region after region
// as the monitor's passes do, and the detectors and card reads run around it. What the teach flow
// and solvane-cli calibrate read a shot back with.

#include <cstdint>
#include <optional>
#include <string>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/image.h"
#include "engine/card.h"
#include "engine/engine.h"
#include "engine/table_state.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "table/game_screen.h"
#include "table/game_search_state.h"

namespace solvane {

struct AnchorAt {
    Point point;  // picture coordinates
    AnchorKind kind = AnchorKind::TableAnchor;
    friend bool operator==(const AnchorAt&, const AnchorAt&) = default;
};

// For its lifetime: the picture in SnapshotBitmap, the reader's state afresh, and services that
// hold the templates and nothing else, so no read reaches a real window or the screen. Puts the
// services back and empties the snapshot afterwards. The reader's process-wide state is this
// picture's meanwhile.
class StillPicture {
  public:
    StillPicture(const Image& picture, const DisplayScale& scale, platform::Resources* templates);
    ~StillPicture();
    StillPicture(const StillPicture&) = delete;
    StillPicture& operator=(const StillPicture&) = delete;

    // The picture's window, for a recogniser that cuts from the snapshot.
    platform::WindowHandle Window() const;
    // The anchor as the monitor's passes find it; none when no pass does.
    std::optional<AnchorAt> FindAnchor();
    // Takes the anchor as found and lays the element rectangles out around it.
    void AdoptAnchor(const AnchorAt& anchor);
    // 'X' where the element's detector finds it around the adopted anchor, whatever the settings
    // say (Yes and No alike), for the slots asked; the action buttons and the row marker only
    // around a table anchor.
    TableState DetectElements(const TableState& asked);
    // The seven card places as read prints them ("ah 7d .. .. .. .. .."), around a table anchor;
    // empty around a panel anchor.
    std::string ReadCards();
    // The program's read around the adopted anchor (the settings decide which dialog buttons it
    // looks for), and the engine's advice on it.
    TableState ReadTable();
    Advice Advise(const TableState& state);

  private:
    platform::ServicesScope services_;
    GameScreen screen_;
    Engine engine_;
    AnchorKind kind_ = AnchorKind::TableAnchor;
};

// The cards as read prints them: rank and suit letters, ".." for an unread place.
std::string CardsText(const CardList& cards);

}  // namespace solvane
