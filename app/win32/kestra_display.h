#pragma once

// The hint panel of the main window (its static control IDC_HINT_DISPLAY): the background under it,
// the picture of the dialog button on the game's screen or of the advised action button, and the
// blinking red marker. What to draw comes from HintDisplayModel; this class only draws it.

#include "platform/win32/windows_api.h"

#include <optional>

#include "app/hint_display_model.h"
#include "base/image.h"
#include "engine/engine.h"
#include "engine/table_state.h"
#include "ui/bitmap_resources.h"
#include "ui/subclassed_control.h"
#include "ui/trans_bmp.h"

namespace solvane {

class KestraDisplay : public ui::SubclassedControl {
  public:
    // Loads the background and the two marker pictures of the program's resources.
    KestraDisplay();

    // Shows this state from the next paint on, and repaints the whole panel unless that paint
    // would draw what the panel shows already.
    void SetTableState(const TableState& state);
    // Marks the advice's first code from the next paint on, and repaints the whole panel unless
    // that paint would draw what the panel shows already.
    void SetAdvice(const Advice& advice);

    const HintDisplayModel& Model() const { return model_; }

  protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // One paint through an off-screen bitmap: background, element picture, marker.
    void OnPaint();
    // Invalidates the panel when the next paint would change what it shows.
    void InvalidateWhenChanged();
    // The element picture of the slot, made again only when its pixels changed.
    const ui::CTransBmp& ElementPicture(int32_t slot);
    const ui::CTransBmp& MarkerBitmap(int32_t style) const;

    HintDisplayModel model_;
    // What the last paint drew, when it drew: a still table leaves the panel alone.
    std::optional<HintPaint> painted_;
    Image pictureSource_;
    ui::CTransBmp picture_;
    ui::BitmapHandle BackgroundBitmap;
    ui::CTransBmp markerGem_;
    ui::CTransBmp markerFrame_;
};

}  // namespace solvane
