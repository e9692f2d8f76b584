#pragma once

#include <windows.h>

namespace platform {

// A dialog hands an owner-drawn button its WM_DRAWITEM under this message, so that the button's
// own hook draws it; lParam is the DRAWITEMSTRUCT.
inline constexpr UINT reflectedDrawItem = WM_APP + 1;

// A combo box reports a choice from its list before its edit field shows the item; the dialog
// posts itself this message to report the change once it does. wParam is the box's id.
inline constexpr UINT comboChoiceShown = WM_APP + 2;

} // namespace platform
