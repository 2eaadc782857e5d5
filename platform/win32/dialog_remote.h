#pragma once

// Automation of another program's dialog, as a test driver or a demo script needs it: find a
// top-level window by its exact title, press one of its buttons, ask it for a text through a
// registered message that answers with a global atom. Free of <windows.h>.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace solvane::platform::win32 {

// The first shown top-level window with exactly this title; None when there is none.
WindowHandle FindWindowByTitle(const std::string& title);

// Sends BM_CLICK to the dialog item, as a user's click or the keyboard would press it; false
// when the window or the item does not exist or does not answer within timeoutMs.
bool PressDialogButton(WindowHandle dialog, int32_t itemId, uint32_t timeoutMs = 5000);

// Sends the registered message with wParam = index and reads the global atom it answers with
// (deleting the atom); none when the window does not answer, an empty text for atom 0.
std::optional<std::string> QueryAtomText(WindowHandle window, const std::wstring& messageName,
                                         int32_t index, uint32_t timeoutMs = 5000);

// Posts WM_COMMAND with this id to the window, as a menu item does; false for no window.
bool PostCommand(WindowHandle window, int32_t id);

// Sends text to the window in WM_COPYDATA with this tag, as a step to take; the window's answer,
// none when it does not exist or does not answer within timeoutMs.
std::optional<intptr_t> SendTextCommand(WindowHandle window, uintptr_t tag, const std::string& text,
                                        uint32_t timeoutMs = 60000);

// The text of a dialog item (a button's caption, a static's or an edit's text, a drop-down
// list's choice); none when there is no such item or it does not answer.
std::optional<std::string> DialogItemText(WindowHandle dialog, int32_t itemId,
                                          uint32_t timeoutMs = 5000);

// The lines of a list box item; none when there is no such item or it does not answer.
std::optional<std::vector<std::string>> ListBoxLines(WindowHandle dialog, int32_t itemId,
                                                     uint32_t timeoutMs = 5000);

// Chooses line index of a drop-down list as the user's pick does: the selection, then its
// notification to the list's parent; false when the item or the line does not exist.
bool ChooseListItem(WindowHandle dialog, int32_t itemId, int32_t index, uint32_t timeoutMs = 60000);

// Whether a dialog item is enabled, and whether a check box or radio button is checked.
struct ItemState {
    bool enabled = false;
    bool checked = false;
};
std::optional<ItemState> DialogItemState(WindowHandle dialog, int32_t itemId);

}  // namespace solvane::platform::win32
