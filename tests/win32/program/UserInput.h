#pragma once

#include <string_view>

#include <windows.h>

// Input as a user gives it, into the system's input queue: it goes to the window under the
// pointer or to the focus of the foreground window, and disabled windows refuse it.
namespace input {

void clickAt(POINT screen);
// A drag in parts: the left button down, moves, then up.
void pressAt(POINT screen);
void moveTo(POINT screen);
void releaseAt(POINT screen);
// The middle of the window, or `offset` from its top-left corner.
void click(HWND window);
void clickNear(HWND window, POINT offset);
void pressKey(WORD virtualKey);
// `modifier` held down around the key, e.g. Alt+F4.
void pressKeyWith(WORD modifier, WORD virtualKey);
void type(std::wstring_view text);

} // namespace input
