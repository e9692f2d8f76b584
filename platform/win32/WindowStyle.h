#pragma once

#include <windows.h>

#include "platform/Geometry.h"

namespace platform {

// Dots per inch of the screen the window is on; 96 where the system cannot tell.
int dpiOf(HWND window);

// Makes the window layered: fully opaque, but transparent, to the eye and to the pointer, where
// it is painted exactly in `key`. Systems without layered windows skip it.
void setColourKey(HWND window, Colour key);

} // namespace platform
