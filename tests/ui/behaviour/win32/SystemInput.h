#pragma once

#include <string_view>

#include <windows.h>

// Input through the system's queue, as the keyboard and the mouse give it: it goes to the
// foreground window's focus and to the window under the pointer, and it respects disabled
// windows.
namespace system_input {

void clickAt(POINT screen);
// A key with its key-down and key-up; an extended key is one of the keys right of the main
// block, keypad Enter among them.
void pressKey(WORD virtualKey, bool extended = false);
void pressWith(WORD modifier, WORD virtualKey);
// Every UTF-16 unit as a character of its own, as an input method or the keyboard of another
// language gives it.
void typeText(std::wstring_view text);

} // namespace system_input
