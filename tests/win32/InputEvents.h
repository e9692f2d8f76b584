#pragma once

#include <string_view>
#include <vector>

#include <windows.h>

// The events a keyboard and a mouse put into the system's input queue, built for SendInput:
// they go to the foreground window's focus and to the window under the pointer, and disabled
// windows refuse them. The test drivers send them at their own pace.
namespace input_events {

using Events = std::vector<INPUT>;

// The pointer moved to a point on the screen.
Events pointerTo(POINT screen);
// The left button pressed, or released, at a point on the screen.
Events leftButton(POINT screen, bool down);
// The pointer moved to a point, and the left button pressed and released there.
Events click(POINT screen);
// A key with its key-down and key-up; an extended key is one of the keys right of the main
// block, keypad Enter among them.
Events keyStroke(WORD virtualKey, bool extended = false);
// `modifier` held down around the key, e.g. Alt+F4.
Events chord(WORD modifier, WORD virtualKey);
// Every UTF-16 unit as a character of its own, as an input method or the keyboard of another
// language gives it.
Events characters(std::wstring_view text);

Events operator+(Events first, const Events& second);

void send(Events events);

} // namespace input_events
