/*
 * Hands each gesture to send in one call; a click joins the pointer event, button press and button
 * release in that order.
 */
#include "SystemInput.h"

#include "InputEvents.h"

namespace system_input {

using namespace input_events;

void clickAt(POINT screen) {
    send(pointerTo(screen) + leftButton(screen, true) + leftButton(screen, false));
}

void pressKey(WORD virtualKey, bool extended) {
    send(keyStroke(virtualKey, extended));
}

void pressWith(WORD modifier, WORD virtualKey) {
    send(chord(modifier, virtualKey));
}

void typeText(std::wstring_view text) {
    send(characters(text));
}

} // namespace system_input
