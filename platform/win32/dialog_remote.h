#pragma once

// Automation of another program's dialog, as a test driver or a demo script needs it: find a
// top-level window by its exact title, press one of its buttons, ask it for a text through a
// registered message that answers with a global atom. Free of <windows.h>.

#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace solvane::platform::win32
