#pragma once

// WM_DRAWITEM goes to the owner of an owner-drawn control; the dialog hands it back to the
// control, whose own procedure draws itself. lParam: the DRAWITEMSTRUCT*; a control that drew
// answers TRUE.

#include "platform/win32/windows_api.h"

namespace solvane::ui {

inline constexpr UINT kReflectedDrawItem = WM_APP + 0x2B;

}  // namespace solvane::ui
