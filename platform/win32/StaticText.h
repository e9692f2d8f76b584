#pragma once

#include <windows.h>

namespace platform {

// Template widths were chosen for another face: a one-line static text grows to show all of its
// text in its font instead of wrapping out of sight; a text with line breaks of its own wraps
// within its template width.
void fitToText(HWND staticText);

} // namespace platform
