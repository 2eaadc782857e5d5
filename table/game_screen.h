#pragma once

// GameScreen reads the game's table from the screen: it chooses the browser window that shows
// the game, finds the game area in it by an anchor picture, lays out the element rectangles
// around the anchor, runs one template detector per element, reads the seven card places, and
// clicks elements. Its search state is process-wide (table/game_search_state.h); the results
// of a read go to LastTableState, TableCards and ElementImages.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "engine/table_state.h"
#include "platform/platform.h"
#include "table/element_layout.h"
#include "table/game_search_state.h"
#include "table/press_confirmation.h"
#include "table/snapshot_regions.h"
#include "vision/snapshot_parts.h"
#include "vision/text_recog.h"

namespace solvane {

class GameScreen {
  public:
    GameScreen();
    // Releases SnapshotBitmap.
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // ---- Window discovery ----
    // Sets the game window of this pass: the confirmed game window while it stays usable, else
    // the top-most candidate, confirmed once its anchor point is seen uncovered. False when no
    // window qualifies or the confirmation failed (both windows are then cleared).
    bool SelectGameWindow();
    // True when a game window is set.
    bool HasGameWindow() const;
    // True when the game area is found and the game window is the foreground window.
    bool IsGameForeground() const;
    // Asks the system to make the game window the foreground window; the outcome is not checked.
    void BringGameToFront() const;

    // ---- Game area ----
    // One search pass: window selection, zoom reset and content fit of the browser, one capture
    // into SnapshotBitmap, the home icon, then the anchor in this pass's region. True when the
    // anchor is held. While the user holds the primary button it only answers the last result.
    // While the area is held, the capture takes only what the pass and the read after it look at
    // (table/capture_plan.h); the whole window when the area was lost, the window is new or
    // changed its size, the browser was just sent its zoom reset or fitted, or the anchor turns
    // up elsewhere (the pass is then searched again on the whole window).
    bool FindGameArea();
    // The passes of FindGameArea over a still picture already in SnapshotBitmap, taken as the
    // whole of the window: each pass's region in turn until the anchor is found, with no window
    // chosen, captured, zoomed or fitted. For pictures the user shows, as when teaching the
    // reader a look.
    bool FindGameAreaOnSnapshot(platform::WindowHandle window);
    // The whole game window now, captured into SnapshotBitmap and returned; empty without a game
    // window or when the capture fails. For a picture kept to teach from.
    Image CaptureWholeWindow();
    // Every capture takes the whole window: for a picture that is saved or cut into templates.
    void SetWholeWindowCaptures(bool whole) { wholeWindowCaptures_ = whole; }
    // A game window is set and the anchor is not (0, 0).
    bool IsGameAreaFound() const;
    // The display scale the browser draws the page at (system DPI / 96); every page length of
    // the layout goes through it. 100 % until set; a change lays the rectangles out again.
    void SetDisplayScale(const DisplayScale& scale);
    const DisplayScale& Scale() const { return scale_; }
    // Sets the 26 element rectangles around the anchor, action buttons in two rows.
    void ApplyLayout();
    // Moves Bet, Call, Check and Fold to the single-row arrangement, as a read that sees the row
    // marker does.
    void UseSingleRowLayout();

    // ---- Reading ----
    // One pass of FindGameArea, then every detector, the cards and the element images. The
    // blank state when the area is not found; LastTableState unchanged while the user holds the
    // primary mouse button.
    TableState ReadTable();
    // Detectors, cards and element images on the current snapshot, for an area already found
    // (steps after the area search of ReadTable). Returns the new LastTableState.
    TableState ReadElements();
    // Whether the Play Again button is on the current SnapshotBitmap, whatever AlwaysPlayAgain
    // says: with it off a read leaves position 15 empty, yet the button still shows that a game
    // has ended. False when the game area is not found.
    bool PlayAgainOnSnapshot();
    // Reads the seven card places into TableCards: dark print first, then red.
    void ReadCards();
    // Crops the rectangle of every slot shown in state whose image is still empty from
    // SnapshotBitmap into ElementImages.
    void CaptureElementImages(const TableState& state);

    // ---- Detectors: 'X' on a hit, '.' otherwise ----
    char DetectOkButton();
    char DetectNoButton();
    char DetectPlayAgainButton();
    char DetectYesButton();
    char DetectStartGameButton();
    // Searches its own area around the anchor; a hit must pass the dark-label and orange-edge
    // tests. Slot 18 keeps that area as its rectangle after a miss.
    char DetectYellowButton();
    char DetectBetButton();
    char DetectCallButton();
    char DetectCheckButton();
    char DetectFoldButton();
    char DetectRowLayout();

    // ---- Clicking ----
    // Clicks the listed elements in order (25: EngineClickPoint), waiting PlaySpeed x 301 ms
    // between them; stops when AutoPlay is off, a play-again click is not allowed or the game
    // lost the foreground, or the window changed its size since the table was read. Before the
    // first click the game must have answered the previous press and a second look, made once
    // the reading is kSteadyReadingMs old (waiting with messages dispatched when it is younger),
    // must read the table as the last read did (PressConfirmation). Rectangles not inside the
    // window are skipped. True when at least one press was sent (ClickInRect succeeded); false
    // for an empty list and when every press was held back, skipped or refused, so that a
    // caller waiting for its move knows it has not been made.
    bool ClickElements(std::span<const int32_t> codes);

    // ---- State ----
    platform::WindowHandle GameWindow() const { return gameWindow_; }
    Point Anchor() const { return anchor_; }
    // Element rectangle of a slot (0 to 25), window coordinates.
    const Rect& ElementRect(int32_t slot) const;
    const ElementRects& Rects() const { return rects_; }
    // Takes window and anchor as the found game area and lays out the rectangles, for reading a
    // picture already in SnapshotBitmap. The anchor kind is that of GameSearch.
    void AdoptGameArea(platform::WindowHandle window, Point anchor);

  private:
    // One template search in the slot's rectangle with a tolerance; the centre of the first hit.
    bool SearchTemplates(std::span<const int32_t> templates, const Rect& rect, int32_t tolerance,
                         Point& hit) const;
    // SearchTemplates, and then, for a set whose looks vary, each template again with a share of
    // its pixels allowed off. Only for the action buttons, whose rectangles are small and fixed:
    // the anchors' and dialogs' wide regions would pay for it in every pass, and an anchor's
    // place must be exact.
    bool SearchElementTemplates(std::span<const int32_t> templates, const Rect& rect,
                                int32_t tolerance, Point& hit) const;
    // A dialog detector: on a hit the slot's rectangle moves onto the button.
    char DetectDialogButton(int32_t slot);
    // An action-button detector: the rectangle stays.
    char DetectFixedElement(int32_t slot);
    // Reads one glyph box with the dark print, then the red one; the first letter, or '.'.
    char ReadCardLetter(const Rect& box, int32_t glyphSet);

    // Steps of FindGameArea.
    void TrackWindowChanges();
    // The zoom reset owed to a new window, once it has been 3 s in front; true when it ran
    // (whether or not the class took the keystrokes), which skips the content fit.
    bool ResetZoomWhenDue();
    // True when it asked for a resize.
    bool FitBrowserContent();
    // Captures the game window into SnapshotBitmap: only the parts (window coordinates) when
    // some are given and the window has the snapshot's size, else the whole window.
    void CaptureGameWindow(std::span<const Rect> parts = {});
    // A search pass's outcome: the area held, or lost with the anchor and the tolerance reset.
    bool EndSearchPass(bool found);
    // The home icon and the anchor in the region, on the snapshot just taken.
    bool SearchAnchor(const Rect& region, int32_t windowWidth);
    // What a read of the elements around the anchor looks at, unless every capture is whole.
    std::vector<Rect> ElementReadParts() const;
    // Checks the reads of the snapshot against the parts the last capture took.
    SnapshotPartsScope PartsScope() const;
    void SearchHomeIcon(int32_t windowWidth);
    bool SearchPanelAnchor(const Rect& region, int32_t windowWidth);
    bool SearchTableAnchor(const Rect& region);
    // The step of SelectGameWindow that confirms the candidate just taken.
    void ConfirmCandidate();
    // The game window has the size it had when SnapshotBitmap was taken: the rectangles were
    // laid out on that picture, and after a change of size the content may lie elsewhere.
    bool SameSizeAsSnapshot() const;
    // The checks of PressConfirmation before the first click of an advice; a second capture
    // and read replace the snapshot and the last read when the game has answered. False too
    // when AutoPlay ends or the game loses the foreground while it waits for the second look.
    bool ReadyToPress();

    platform::WindowHandle gameWindow_ = platform::WindowHandle::None;
    TextRecog textRecog_;
    Point anchor_;
    DisplayScale scale_;
    // The game window's rectangle when SnapshotBitmap was taken (empty before the first capture).
    Rect snapshotRect_;
    ElementRects rects_{};
    // Crops of the snapshot shared by the searches of one pass or read.
    mutable SnapshotRegions regions_;
    // The parts of SnapshotBitmap that the last capture took; none when it took the whole window
    // or the picture came from elsewhere.
    std::optional<std::vector<Rect>> capturedParts_;
    bool wholeWindowCaptures_ = false;
    PressConfirmation pressConfirmation_;
};

// The two pixel tests of a yellow-bar hit P in the window's snapshot: at least 50 dark-label
// pixels right of it, and at least 10 orange pixels below or above its edge; the areas and the
// counts (as areas) at the scale.
bool PassesYellowBarTests(platform::WindowHandle window, Point p, const DisplayScale& scale);

}  // namespace solvane
