#pragma once

#include <windows.h>

namespace platform {

// A dialog hands an owner-drawn button its WM_DRAWITEM under this message, so that the button's
// own hook draws it; lParam is the DRAWITEMSTRUCT.
inline constexpr UINT reflectedDrawItem = WM_APP + 1;

} // namespace platform
