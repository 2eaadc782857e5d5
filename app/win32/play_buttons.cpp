#include "app/win32/play_buttons.h"

#include "app/resource.h"

namespace solvane {

namespace {

// The four pictures of one button look.
struct ButtonLook {
    int normal;
    int hover;
    int pressed;
    int disabled;
};

constexpr ButtonLook kAutoPlayLook{IDB_AUTOPLAY, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
                                   IDB_AUTOPLAY_DISABLED};
constexpr ButtonLook kStopLook{IDB_STOP, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED};
constexpr ButtonLook kPlayHintLook{IDB_PLAY_HINT, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED,
                                   IDB_PLAY_HINT_DISABLED};
constexpr ButtonLook kShowHintLook{IDB_SHOW_HINT, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
                                   IDB_SHOW_HINT_DISABLED};
constexpr ButtonLook kCollapseLook{IDB_COLLAPSE, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                                   IDB_COLLAPSE_DISABLED};
constexpr ButtonLook kExpandLook{IDB_EXPAND, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED,
                                 IDB_EXPAND_DISABLED};

void Apply(ui::CBitmapBtn& button, const ButtonLook& look) {
    button.SetBitmaps(look.normal, look.hover, look.pressed, look.disabled);
}

}  // namespace

void PlayButtons::Attach(HWND dialog) {
    dialog_ = dialog;
    autoPlay_.Attach(GetDlgItem(dialog, IDC_AUTOPLAY));
    playHint_.Attach(GetDlgItem(dialog, IDC_PLAY_HINT));
    showHint_.Attach(GetDlgItem(dialog, IDC_SHOW_HINT));
    collapse_.Attach(GetDlgItem(dialog, IDC_COLLAPSE));
    Apply(autoPlay_, kAutoPlayLook);
    Apply(playHint_, kPlayHintLook);
    Apply(showHint_, kShowHintLook);
    Apply(collapse_, kCollapseLook);
}

void PlayButtons::ShowAutoPlay(bool running, bool expanded) {
    Apply(autoPlay_, running ? kStopLook : kAutoPlayLook);
    EnableWindow(GetDlgItem(dialog_, IDC_SHOW_HINT), !running && expanded);
    EnableWindow(GetDlgItem(dialog_, IDC_PLAY_HINT), !running);
}

void PlayButtons::ShowCollapse(bool expanded) {
    Apply(collapse_, expanded ? kCollapseLook : kExpandLook);
}

}  // namespace solvane
