#pragma once

#include <windows.h>

namespace platform {

// Widens a one-line caption that grows to its text (growsToOneLine) to show all of it.
void fitToText(HWND staticText);

} // namespace platform
