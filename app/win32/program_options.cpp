#include "app/win32/program_options.h"

#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>

#include <string>

#include "app/resource.h"
#include "settings/program_paths.h"
#include "settings/settings.h"

namespace solvane {

namespace {

bool IsChecked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void SetCheck(HWND dialog, int id, bool checked) {
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthA(window);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace

CProgramOptions::CProgramOptions(HWND owner, HICON playIcon, HICON folderIcon)
    : Dialog(IDD_PROGRAM_OPTIONS, owner), playIcon_(playIcon), folderIcon_(folderIcon) {}

bool CProgramOptions::OnInitDialog() {
    PrepareControls();
    model_.emplace(Settings);
    ShowValues();
    return true;
}

void CProgramOptions::PrepareControls() {
    const HWND slider = Item(IDC_PLAY_SPEED);
    SendMessageW(slider, TBM_SETRANGE, TRUE, MAKELPARAM(kFastestPlaySpeed, kSlowestPlaySpeed));
    SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
    SendMessageW(Item(IDC_BROWSE_SOUND), BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(folderIcon_));
    SendMessageW(Item(IDC_PLAY_SOUND), BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(playIcon_));
    const HWND list = Item(IDC_PLAY_TIME);
    for (const char* item : kPlayTimeItems) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
}

ProgramOptionsValues CProgramOptions::ReadControls() const {
    const HWND dialog = Hwnd();
    ProgramOptionsValues values;
    values.alwaysOnTop = IsChecked(dialog, IDC_ALWAYS_ON_TOP);
    values.alwaysHint = IsChecked(dialog, IDC_ALWAYS_HINT);
    values.minimizeToTray = IsChecked(dialog, IDC_MINIMIZE_TO_TRAY);
    values.alwaysPlayAgain = IsChecked(dialog, IDC_ALWAYS_PLAY_AGAIN);
    values.playSoundOnStart = IsChecked(dialog, IDC_PLAY_SOUND_ON_START);
    values.soundFile = WindowText(Item(IDC_SOUND_FILE));
    values.playSpeed = static_cast<int32_t>(SendMessageW(Item(IDC_PLAY_SPEED), TBM_GETPOS, 0, 0));
    // CB_ERR, nothing selected, is kNoPlayTime.
    values.playTime = static_cast<int32_t>(SendMessageW(Item(IDC_PLAY_TIME), CB_GETCURSEL, 0, 0));
    values.allowJoiningPlayer = IsChecked(dialog, IDC_JOINING_ALLOW);
    values.keepUnreadPictures = IsChecked(dialog, IDC_KEEP_UNREAD_PICTURES);
    return values;
}

void CProgramOptions::ShowValues() {
    const HWND dialog = Hwnd();
    const ProgramOptionsValues& values = model_->Values();
    SetCheck(dialog, IDC_ALWAYS_ON_TOP, values.alwaysOnTop);
    SetCheck(dialog, IDC_ALWAYS_HINT, values.alwaysHint);
    SetCheck(dialog, IDC_MINIMIZE_TO_TRAY, values.minimizeToTray);
    SetCheck(dialog, IDC_ALWAYS_PLAY_AGAIN, values.alwaysPlayAgain);
    SetCheck(dialog, IDC_PLAY_SOUND_ON_START, values.playSoundOnStart);
    // Setting the same text again would move the caret of a user still typing.
    if (WindowText(Item(IDC_SOUND_FILE)) != values.soundFile) {
        SetDlgItemTextA(dialog, IDC_SOUND_FILE, values.soundFile.c_str());
    }
    // An index outside the list, kNoPlayTime among them, clears the selection.
    SendMessageW(Item(IDC_PLAY_TIME), CB_SETCURSEL, static_cast<WPARAM>(values.playTime), 0);
    SendMessageW(Item(IDC_PLAY_SPEED), TBM_SETPOS, TRUE, values.playSpeed);
    CheckRadioButton(dialog, IDC_JOINING_ALLOW, IDC_JOINING_DENY,
                     values.allowJoiningPlayer ? IDC_JOINING_ALLOW : IDC_JOINING_DENY);
    SetCheck(dialog, IDC_KEEP_UNREAD_PICTURES, values.keepUnreadPictures);
    ShowPlaySpeed();

    const BOOL sound = model_->SoundControlsEnabled() ? TRUE : FALSE;
    EnableWindow(Item(IDC_SOUND_FILE), sound);
    EnableWindow(Item(IDC_PLAY_SOUND), sound);
    EnableWindow(Item(IDC_BROWSE_SOUND), sound);
    EnableWindow(Item(IDC_PLAY_TIME), model_->PlayTimeListEnabled() ? TRUE : FALSE);
}

void CProgramOptions::ShowPlaySpeed() {
    SetDlgItemTextA(Hwnd(), IDC_PLAY_SPEED_GROUP, model_->PlaySpeedGroupText().c_str());
}

bool CProgramOptions::OnCommand(int id, int notifyCode) {
    // Controls may notify while the dialog is still being made.
    if (!model_) return false;
    if (id == IDC_PLAY_TIME) {
        if (notifyCode != CBN_SELCHANGE) return false;
        model_->PlayTimeChosen(ReadControls());
        ShowValues();
        return true;
    }
    if (notifyCode != BN_CLICKED) return false;
    switch (id) {
        case IDOK:
            Accept();
            return true;
        case IDCANCEL:
            EndDialog(IDCANCEL);
            return true;
        case IDC_PLAY_SOUND_ON_START:
            model_->Read(ReadControls());
            ShowValues();
            return true;
        case IDC_ALWAYS_PLAY_AGAIN:
            model_->AlwaysPlayAgainClicked(ReadControls());
            ShowValues();
            return true;
        case IDC_PLAY_SOUND:
            model_->Read(ReadControls());
            PlaySoundFile();
            return true;
        case IDC_BROWSE_SOUND:
            BrowseForSoundFile();
            return true;
        case IDC_OPTIONS_DEFAULT:
            model_->RestoreDefaults();
            ShowValues();
            return true;
        default:
            return false;
    }
}

std::optional<LRESULT> CProgramOptions::OnMessage(UINT message, WPARAM /*wParam*/,
                                                  LPARAM /*lParam*/) {
    if (message != WM_HSCROLL || !model_) return std::nullopt;
    model_->Read(ReadControls());
    ShowPlaySpeed();
    return 0;
}

void CProgramOptions::PlaySoundFile() const {
    const std::string path = model_->SoundPathToPlay(ProgramFolder());
    if (path.empty()) return;
    PlaySoundA(path.c_str(), nullptr, SND_ASYNC | SND_FILENAME);
}

void CProgramOptions::BrowseForSoundFile() {
    char file[MAX_PATH] = "*.wav";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Hwnd();
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = "wav";
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    if (!GetOpenFileNameA(&dialog)) return;
    ProgramOptionsValues controls = ReadControls();
    controls.soundFile = file;
    model_->Read(controls);
    ShowValues();
}

void CProgramOptions::Accept() {
    // A file that cannot be written is logged by the settings store; the dialog closes anyway.
    model_->Accept(ReadControls(), Settings);
    EndDialog(IDOK);
}

bool RunProgramOptions(HWND owner, HICON playIcon, HICON folderIcon) {
    CProgramOptions dialog(owner, playIcon, folderIcon);
    return dialog.DoModal() == IDOK;
}

}  // namespace solvane
