#include "app/win32/teach_window.h"

#include <commdlg.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/resource.h"
#include "app/teach_layout.h"
#include "base/bmp_file.h"
#include "base/program_files.h"
#include "input/wait.h"
#include "platform/screen_capture.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/utf16.h"
#include "platform/window_system.h"
#include "settings/program_paths.h"
#include "table/calibration_files.h"

namespace solvane {

namespace {

using platform::win32::Utf8;
using platform::win32::Wide;

constexpr wchar_t kClassName[] = L"SolvaneTeachWindow";
// The window's first size at 96 dots per inch; it is never smaller than its layout's minimum.
constexpr int32_t kStartWidth = 1180;
constexpr int32_t kStartHeight = 760;
// Long enough for the windows beneath the hidden teach window to draw themselves again.
constexpr uint32_t kUncoverMs = 400;
constexpr std::array<const wchar_t*, 5> kZoomChoices = {L"Fit", L"100 %", L"200 %", L"400 %",
                                                        L"800 %"};

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return Utf8(text);
}

struct ControlSpec {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    int id;
};

// In tab order. Statics with a mnemonic lead the control after them.
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDropDown = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kList =
    LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP;
constexpr ControlSpec kTopControls[] = {
    {L"Button", L"&Take picture", kButton | WS_GROUP, IDC_TEACH_TAKE_PICTURE},
    {L"Static", L"&Window:", SS_LEFT, IDC_TEACH_WINDOW_LABEL},
    {L"ComboBox", L"", kDropDown, IDC_TEACH_WINDOWS},
    {L"Button", L"&Open...", kButton, IDC_TEACH_OPEN},
    {L"Static", L"&Zoom:", SS_LEFT, IDC_TEACH_ZOOM_LABEL},
    {L"ComboBox", L"", kDropDown, IDC_TEACH_ZOOM},
};
constexpr ControlSpec kAnchorControls[] = {
    {L"Button", L"Anchor", BS_GROUPBOX, IDC_TEACH_ANCHOR_GROUP},
    {L"Static", L"", SS_LEFT | SS_NOPREFIX, IDC_TEACH_ANCHOR_STATUS},
    {L"Button", L"T&able", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, IDC_TEACH_KIND_TABLE},
    {L"Button", L"&Lobby panel", BS_AUTORADIOBUTTON, IDC_TEACH_KIND_PANEL},
    {L"Button", L"The picture shows", BS_GROUPBOX, IDC_TEACH_SHOWS_GROUP},
};
constexpr ControlSpec kLowerControls[] = {
    {L"Button", L"Cards", BS_GROUPBOX, IDC_TEACH_CARDS_GROUP},
};
constexpr ControlSpec kTailControls[] = {
    {L"Static", L"Ca&rds:", SS_LEFT, IDC_TEACH_CARDS_TEXT_LABEL},
    {L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, IDC_TEACH_CARDS_TEXT},
    {L"Button", L"A&dd to my set", kButton, IDC_TEACH_ADD},
    {L"ListBox", L"", kList, IDC_TEACH_RESULT},
    {L"Static", L"&Progress", SS_LEFT, IDC_TEACH_PROGRESS_LABEL},
    {L"ListBox", L"", kList, IDC_TEACH_PROGRESS},
    {L"Button", L"&Check", kButton, IDC_TEACH_CHECK},
    {L"Button", L"&Use this set", kButton, IDC_TEACH_USE},
    {L"ListBox", L"", kList, IDC_TEACH_READING},
    {L"Button", L"Close", kButton, IDC_TEACH_CLOSE},
};

}  // namespace

TeachWindow::TeachWindow(TeachWindowHost host) : host_(std::move(host)) {}

TeachWindow::~TeachWindow() {
    if (Handle() != nullptr) DestroyWindow(Handle());
}

bool TeachWindow::Open(HWND owner) {
    if (IsOpen()) {
        ui::BringToFront(Handle());
        return true;
    }
    if (!session_) {
        const std::filesystem::path folder(ProgramFolder());
        session_ = std::make_unique<TeachSession>(
            TeachFiles{folder / kCalibratedTemplateFolder, folder / kCalibratedGlyphFile},
            *host_.builtIn);
    }
    const DisplayScale& scale = host_.scale;
    if (!Create(GetModuleHandleW(nullptr), kClassName, kTeachWindowTitle, owner,
                scale.Px(kStartWidth), scale.Px(kStartHeight))) {
        return false;
    }
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE,
                      GetWindowLongPtrW(Handle(), GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    CreateControls();
    FillLists();
    keyboard_ = std::make_unique<ui::DialogKeyboard>(Handle());
    if (host_.teaching) host_.teaching(true);
    // The first size: the start size, grown to the layout's minimum, within the work area.
    const ClientSize minimum = TeachMinimumClient(scale, LineHeight());
    RECT frame{0, 0, std::max(minimum.width, scale.Px(kStartWidth)),
               std::max(minimum.height, scale.Px(kStartHeight))};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_APPWINDOW);
    const RECT place = ui::CentredOnWorkArea(frame.right - frame.left, frame.bottom - frame.top);
    SetWindowPos(Handle(), nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
    RefreshAll();
    ShowWindow(Handle(), SW_SHOW);
    SetFocus(GetDlgItem(Handle(), IDC_TEACH_TAKE_PICTURE));
    return true;
}

void TeachWindow::OnDestroyed() {
    keyboard_.reset();
    lastFocus_ = nullptr;
    if (host_.teaching) host_.teaching(false);
}

// ---- Making and arranging ----

void TeachWindow::CreateControls() {
    for (const ControlSpec& spec : kTopControls) {
        AddControl(spec.className, spec.text, spec.style, spec.id);
    }
    picture_.Create(Handle(), IDC_TEACH_PICTURE,
                    L"Picture of the game: take one, or open a saved one",
                    {[this](Point point) { SetAnchor(point, std::nullopt); },
                     [this](int32_t dx, int32_t dy) { Nudge(dx, dy); }});
    SendMessageW(picture_.Hwnd(), WM_SETFONT,
                 SendMessageW(GetDlgItem(Handle(), IDC_TEACH_TAKE_PICTURE), WM_GETFONT, 0, 0),
                 FALSE);
    for (const ControlSpec& spec : kAnchorControls) {
        AddControl(spec.className, spec.text, spec.style, spec.id);
    }
    for (size_t i = 0; i < kTeachElements.size(); ++i) {
        const DWORD style = BS_AUTOCHECKBOX | WS_TABSTOP | (i == 0 ? WS_GROUP : 0);
        AddControl(L"Button", Wide(kTeachElements[i].label).c_str(), style,
                   IDC_TEACH_SHOWS_FIRST + static_cast<int>(i));
    }
    for (const ControlSpec& spec : kLowerControls) {
        AddControl(spec.className, spec.text, spec.style, spec.id);
    }
    for (int id = IDC_TEACH_CARD_FIRST; id <= IDC_TEACH_CARD_LAST; ++id) {
        AddControl(L"ComboBox", L"", kDropDown | (id == IDC_TEACH_CARD_FIRST ? WS_GROUP : 0), id);
    }
    for (const ControlSpec& spec : kTailControls) {
        AddControl(spec.className, spec.text,
                   spec.style | (spec.id == IDC_TEACH_CARDS_TEXT_LABEL ? WS_GROUP : 0), spec.id);
    }
    SendMessageW(GetDlgItem(Handle(), IDC_TEACH_KIND_TABLE), BM_SETCHECK, BST_CHECKED, 0);
    // Tab stops of the lists, in dialog units: a word, then the rest.
    const int stops[] = {36, 130};
    for (const int id : {IDC_TEACH_RESULT, IDC_TEACH_PROGRESS, IDC_TEACH_READING}) {
        SendMessageW(GetDlgItem(Handle(), id), LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
    }
}

void TeachWindow::FillLists() {
    const HWND zoom = GetDlgItem(Handle(), IDC_TEACH_ZOOM);
    for (const wchar_t* choice : kZoomChoices) {
        SendMessageW(zoom, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    }
    SendMessageW(zoom, CB_SETCURSEL, 0, 0);
    const std::vector<std::string> cards = CardChoices();
    for (int id = IDC_TEACH_CARD_FIRST; id <= IDC_TEACH_CARD_LAST; ++id) {
        const HWND list = GetDlgItem(Handle(), id);
        for (const std::string& card : cards) {
            SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(card).c_str()));
        }
        SendMessageW(list, CB_SETCURSEL, 0, 0);
    }
    RefreshWindowList();
}

int32_t TeachWindow::LineHeight() const {
    const HWND control = GetDlgItem(Handle(), IDC_TEACH_ANCHOR_STATUS);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const platform::win32::WindowDc screen = platform::win32::WindowDc::OfScreen();
    if (!screen) return host_.scale.Px(13);
    const platform::win32::SelectedObject selected(screen.Get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    return metrics.tmHeight > 0 ? metrics.tmHeight : host_.scale.Px(13);
}

void TeachWindow::LayOut() {
    RECT client{};
    GetClientRect(Handle(), &client);
    const auto places = LayOutTeachWindow({client.right, client.bottom, host_.scale, LineHeight()});
    for (const TeachControlPlace& place : places) {
        const Rect& r = place.rect;
        MoveWindow(GetDlgItem(Handle(), place.id), r.left, r.top, r.right - r.left,
                   r.bottom - r.top, FALSE);
    }
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TeachWindow::LimitSize(MINMAXINFO& limits) const {
    const ClientSize minimum = TeachMinimumClient(host_.scale, LineHeight());
    RECT frame{0, 0, minimum.width, minimum.height};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_APPWINDOW);
    limits.ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
}

void TeachWindow::RestoreFocus() {
    const HWND target = lastFocus_ != nullptr && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_)
                            ? lastFocus_
                            : GetDlgItem(Handle(), IDC_TEACH_TAKE_PICTURE);
    SetFocus(target);
}

// ---- Messages ----

LRESULT TeachWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (OnCommand(LOWORD(wParam), HIWORD(wParam))) return 0;
            break;
        case WM_COPYDATA: {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data == nullptr || data->dwData != kTeachCommandTag) return FALSE;
            const std::string line(static_cast<const char*>(data->lpData), data->cbData);
            return RunTextCommand(line) ? TRUE : FALSE;
        }
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) LayOut();
            return 0;
        case WM_GETMINMAXINFO:
            if (GetDlgItem(Handle(), IDC_TEACH_ANCHOR_STATUS) != nullptr) {
                LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
            }
            return 0;
        case WM_CLOSE:
            DestroyWindow(Handle());
            return 0;
        case WM_ACTIVATE:
            // As a dialog does: the control that had the focus gets it back with the window.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(Handle(), focus)) lastFocus_ = focus;
            } else {
                RestoreFocus();
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus();
            return 0;
        default:
            break;
    }
    return TopLevelWindow::HandleMessage(message, wParam, lParam);
}

bool TeachWindow::OnCommand(int id, int notifyCode) {
    if (id >= IDC_TEACH_SHOWS_FIRST && id <= IDC_TEACH_SHOWS_LAST) {
        if (notifyCode == BN_CLICKED) ElementTicked();
        return true;
    }
    if (id >= IDC_TEACH_CARD_FIRST && id <= IDC_TEACH_CARD_LAST) {
        if (notifyCode == CBN_SELCHANGE) CardChosen();
        return true;
    }
    switch (id) {
        case IDC_TEACH_TAKE_PICTURE:
            TakePicture();
            return true;
        case IDC_TEACH_OPEN:
            OpenPictureDialog();
            return true;
        case IDC_TEACH_WINDOWS:
            if (notifyCode == CBN_DROPDOWN) RefreshWindowList();
            return true;
        case IDC_TEACH_ZOOM:
            if (notifyCode == CBN_SELCHANGE) {
                const LRESULT choice = SendMessageW(GetDlgItem(Handle(), id), CB_GETCURSEL, 0, 0);
                picture_.SetZoom(choice <= 0 ? 0 : 1 << (choice - 1));
            }
            return true;
        case IDC_TEACH_KIND_TABLE:
            KindChosen(AnchorKind::TableAnchor);
            return true;
        case IDC_TEACH_KIND_PANEL:
            KindChosen(AnchorKind::PanelAnchor);
            return true;
        case IDC_TEACH_CARDS_TEXT:
            if (notifyCode == EN_KILLFOCUS) CardsTyped();
            return true;
        case IDOK:
            // Enter: the typed cards take effect; elsewhere it does nothing.
            if (GetFocus() == GetDlgItem(Handle(), IDC_TEACH_CARDS_TEXT)) CardsTyped();
            return true;
        case IDC_TEACH_ADD:
            AddToSet();
            return true;
        case IDC_TEACH_CHECK:
            CheckReading();
            return true;
        case IDC_TEACH_USE:
            UseSet();
            return true;
        case IDC_TEACH_CLOSE:
        case IDCANCEL:
            DestroyWindow(Handle());
            return true;
        default:
            return false;
    }
}

bool TeachWindow::RunTextCommand(const std::string& line) {
    std::string error;
    const std::optional<TeachCommand> command = ParseTeachCommand(line, error);
    if (!command) {
        ShowLines(IDC_TEACH_RESULT, {error});
        return false;
    }
    switch (command->verb) {
        case TeachCommand::Verb::Open:
            return OpenPicture(command->text);
        case TeachCommand::Verb::Anchor:
            SetAnchor(command->point, command->kind);
            return session_->Anchor().has_value() && session_->Anchor()->point == command->point;
        case TeachCommand::Verb::Nudge: {
            const std::optional<AnchorAt> before = session_->Anchor();
            Nudge(command->point.x, command->point.y);
            return session_->Anchor() != before || (command->point == Point{});
        }
        case TeachCommand::Verb::Cards:
            SetWindowTextW(GetDlgItem(Handle(), IDC_TEACH_CARDS_TEXT), Wide(command->text).c_str());
            return CardsTyped();
        case TeachCommand::Verb::Shows:
            ApplyShown(command->shown);
            return true;
        case TeachCommand::Verb::Zoom: {
            int choice = 0;
            while (choice + 1 < static_cast<int>(kZoomChoices.size()) &&
                   (1 << choice) <= command->zoom && command->zoom > 0) {
                ++choice;
            }
            SendMessageW(GetDlgItem(Handle(), IDC_TEACH_ZOOM), CB_SETCURSEL, choice, 0);
            picture_.SetZoom(command->zoom);
            return true;
        }
    }
    return false;
}

// ---- The picture ----

void TeachWindow::RefreshWindowList() {
    const HWND list = GetDlgItem(Handle(), IDC_TEACH_WINDOWS);
    const LRESULT before = SendMessageW(list, CB_GETCURSEL, 0, 0);
    const platform::WindowHandle chosen =
        before > 0 && static_cast<size_t>(before) <= windows_.size()
            ? windows_[static_cast<size_t>(before - 1)].window
            : platform::WindowHandle::None;
    windows_ = WindowChoices();
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    SendMessageW(list, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(L"The game window Solvane watches"));
    LRESULT selection = 0;
    for (size_t i = 0; i < windows_.size(); ++i) {
        SendMessageW(list, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Wide(windows_[i].label).c_str()));
        if (windows_[i].window == chosen) selection = static_cast<LRESULT>(i + 1);
    }
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

void TeachWindow::TakePicture() {
    const LRESULT choice =
        SendMessageW(GetDlgItem(Handle(), IDC_TEACH_WINDOWS), CB_GETCURSEL, 0, 0);
    platform::WindowHandle window = platform::WindowHandle::None;
    if (choice > 0 && static_cast<size_t>(choice) <= windows_.size()) {
        window = windows_[static_cast<size_t>(choice - 1)].window;
    } else if (host_.watchedWindow) {
        window = host_.watchedWindow();
        // Solvane finds no game it knows yet: the top window that may show one now (the list
        // may be older than the game's window).
        if (window == platform::WindowHandle::None) {
            const std::vector<WindowChoice> now = WindowChoices();
            if (!now.empty()) window = now.front().window;
        }
    }
    platform::Services& services = platform::Current();
    Rect rect;
    if (window == platform::WindowHandle::None || services.windows == nullptr ||
        services.capture == nullptr || !services.windows->WindowRect(window, rect)) {
        ShowLines(IDC_TEACH_RESULT, {"No window to take a picture of: choose one in the list."});
        return;
    }
    // The teach window must not be in its own picture.
    ShowWindow(Handle(), SW_HIDE);
    WaitPumping(kUncoverMs);
    Image shot;
    const bool taken = services.capture->CaptureWindowRect(
        window, {0, 0, rect.right - rect.left - 1, rect.bottom - rect.top - 1}, shot);
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    if (!taken) {
        ShowLines(IDC_TEACH_RESULT, {"The window could not be captured."});
        return;
    }
    UsePicture(std::move(shot));
}

void TeachWindow::OpenPictureDialog() {
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Handle();
    dialog.lpstrFilter = L"Pictures (*.bmp)\0*.bmp\0All files\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"bmp";
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    // The pictures the reader could not use are the ones worth teaching from.
    const std::filesystem::path unread =
        std::filesystem::path(ProgramFolder()) / kUnreadPictureFolder;
    std::error_code error;
    const std::wstring unreadFolder =
        std::filesystem::is_directory(unread, error) ? unread.wstring() : std::wstring();
    if (!unreadFolder.empty()) dialog.lpstrInitialDir = unreadFolder.c_str();
    if (GetOpenFileNameW(&dialog)) OpenPicture(Utf8(path));
}

bool TeachWindow::OpenPicture(const std::string& path) {
    BmpReadResult read = ReadBmpFile(std::filesystem::u8path(path));
    if (!read.Ok()) {
        ShowLines(IDC_TEACH_RESULT, {path + ": " + read.error});
        return false;
    }
    UsePicture(std::move(read.image));
    return true;
}

void TeachWindow::UsePicture(Image picture) {
    session_->SetPicture(std::move(picture), host_.scale);
    anchorFound_ = session_->FoundAnchor().has_value();
    if (anchorFound_) {
        const bool table = session_->FoundAnchor()->kind == AnchorKind::TableAnchor;
        CheckRadioButton(Handle(), IDC_TEACH_KIND_TABLE, IDC_TEACH_KIND_PANEL,
                         table ? IDC_TEACH_KIND_TABLE : IDC_TEACH_KIND_PANEL);
    }
    picture_.SetPicture(session_->Picture());
    ShowLines(IDC_TEACH_RESULT, {});
    ShowLines(IDC_TEACH_READING, {});
    RefreshAll();
}

// ---- The anchor, the elements and the cards ----

AnchorKind TeachWindow::ChosenKind() const {
    return IsDlgButtonChecked(Handle(), IDC_TEACH_KIND_PANEL) == BST_CHECKED
               ? AnchorKind::PanelAnchor
               : AnchorKind::TableAnchor;
}

void TeachWindow::SetAnchor(Point point, std::optional<AnchorKind> kind) {
    if (kind) {
        CheckRadioButton(
            Handle(), IDC_TEACH_KIND_TABLE, IDC_TEACH_KIND_PANEL,
            *kind == AnchorKind::TableAnchor ? IDC_TEACH_KIND_TABLE : IDC_TEACH_KIND_PANEL);
    }
    if (!session_->SetAnchor(point, ChosenKind())) return;
    anchorFound_ = false;
    RefreshAnchor();
    RefreshPlaces();
}

void TeachWindow::Nudge(int32_t dx, int32_t dy) {
    if (!session_->Nudge(dx, dy)) return;
    anchorFound_ = false;
    RefreshAnchor();
    RefreshPlaces();
}

void TeachWindow::KindChosen(AnchorKind kind) {
    const std::optional<AnchorAt> anchor = session_->Anchor();
    if (!anchor || anchor->kind == kind) return;
    session_->SetAnchor(anchor->point, kind);
    anchorFound_ = false;
    RefreshAnchor();
    RefreshPlaces();
}

void TeachWindow::ElementTicked() {
    std::array<bool, kTeachElements.size()> ticks{};
    for (size_t i = 0; i < ticks.size(); ++i) {
        ticks[i] = IsDlgButtonChecked(Handle(), IDC_TEACH_SHOWS_FIRST + static_cast<int>(i)) ==
                   BST_CHECKED;
    }
    session_->SetShown(ShownFromTicks(ticks));
    // The row marker moves the action buttons' places.
    RefreshPlaces();
}

void TeachWindow::ApplyShown(const TableState& shown) {
    // The whole state at once: the row marker moves the places the other boxes depend on. The
    // boxes then follow, plain places cleared.
    session_->SetShown(shown);
    RefreshPlaces();
}

std::string TeachWindow::CardsText() const {
    std::string text;
    for (const std::string& card : session_->Cards()) {
        if (!text.empty()) text += ' ';
        text += card;
    }
    return text;
}

void TeachWindow::CardChosen() {
    CardLabels cards;
    const std::vector<std::string> choices = CardChoices();
    for (int id = IDC_TEACH_CARD_FIRST; id <= IDC_TEACH_CARD_LAST; ++id) {
        const LRESULT choice = SendMessageW(GetDlgItem(Handle(), id), CB_GETCURSEL, 0, 0);
        cards[static_cast<size_t>(id - IDC_TEACH_CARD_FIRST)] =
            choice > 0 && static_cast<size_t>(choice) < choices.size()
                ? choices[static_cast<size_t>(choice)]
                : "..";
    }
    session_->SetCards(cards);
    RefreshCards();
}

bool TeachWindow::CardsTyped() {
    const std::string typed = WindowText(GetDlgItem(Handle(), IDC_TEACH_CARDS_TEXT));
    if (typed == CardsText()) return true;
    std::string error;
    if (!session_->SetCards(typed, error)) {
        ShowLines(IDC_TEACH_RESULT, {"cards: " + error});
        return false;
    }
    RefreshCards();
    return true;
}

}  // namespace solvane
