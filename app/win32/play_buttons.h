#pragma once

// The main window's four picture buttons and their looks: AutoPlay turns into STOP while
// automatic play runs, and Collapse into Expand while the window is collapsed.

#include "platform/win32/windows_api.h"

#include "ui/bitmap_button.h"

namespace solvane {

class PlayButtons {
  public:
    // Subclasses the dialog's AutoPlay, Show Hint, Play Hint and Collapse buttons into picture
    // buttons and gives them their pictures for a stopped, expanded window.
    void Attach(HWND dialog);
    // Running: STOP pictures, Show Hint and Play Hint disabled. Not running: AUTOPLAY pictures,
    // Play Hint enabled, Show Hint enabled only while expanded.
    void ShowAutoPlay(bool running, bool expanded);
    // COLLAPSE pictures while expanded, EXPAND pictures otherwise.
    void ShowCollapse(bool expanded);

  private:
    HWND dialog_ = nullptr;
    ui::CBitmapBtn autoPlay_;
    ui::CBitmapBtn playHint_;
    ui::CBitmapBtn showHint_;
    ui::CBitmapBtn collapse_;
};

}  // namespace solvane
