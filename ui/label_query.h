#pragma once

// The skinned dialog draws its labels itself, so no control carries their text. Automation and
// the tests ask for it with this registered message: wParam is the label's index, and the answer
// is a global atom holding the text (0 when the label is empty or the index is not a label).
// The caller reads it with GlobalGetAtomName and deletes it with GlobalDeleteAtom.

#include "platform/win32/windows_api.h"

namespace solvane::ui {

inline constexpr wchar_t kLabelTextMessageName[] = L"Solvane.LabelText";

inline UINT LabelTextMessage() {
    static const UINT message = RegisterWindowMessageW(kLabelTextMessageName);
    return message;
}

}  // namespace solvane::ui
