#pragma once

// The modal "Program options" dialog over the settings: its controls show a ProgramOptionsModel,
// and every click is read back into the model, which decides what the controls show next.

#include "platform/win32/windows_api.h"

#include <optional>

#include "app/program_options_model.h"
#include "ui/dialog.h"

namespace solvane {

class CProgramOptions final : public ui::Dialog {
  public:
    // The icons stay owned by the caller and must outlive the dialog.
    CProgramOptions(HWND owner, HICON playIcon, HICON folderIcon);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void PrepareControls();
    // The controls' current values, as the model takes them.
    ProgramOptionsValues ReadControls() const;
    // Puts the model's values, the speed text and the enabled states on the controls.
    void ShowValues();
    void ShowPlaySpeed();
    void PlaySoundFile() const;
    void BrowseForSoundFile();
    void Accept();

    HICON playIcon_;
    HICON folderIcon_;
    // Made at WM_INITDIALOG, from the settings as they are when the dialog opens.
    std::optional<ProgramOptionsModel> model_;
};

// Runs the dialog owned by owner, with the play and browse icons on its sound buttons; true when
// it closed with OK, which has written the settings file.
bool RunProgramOptions(HWND owner, HICON playIcon, HICON folderIcon);

}  // namespace solvane
