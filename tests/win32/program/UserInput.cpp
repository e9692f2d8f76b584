/*
 * Turns clicks, drags, keys and text into events built by input_events and sends them one step at
 * a time. Each action ends in sendPaced, whose pause separates it from the next; a click is a
 * move, a press and a release, so it takes three pauses.
 */
#include "UserInput.h"

#include "InputEvents.h"

namespace input {

namespace {

void sendPaced(input_events::Events events) {
    input_events::send(std::move(events));
    // Let the program take the input before the next one comes.
    Sleep(60);
}

} // namespace

void clickAt(POINT screen) {
    pressAt(screen);
    releaseAt(screen);
}

void pressAt(POINT screen) {
    moveTo(screen);
    sendPaced(input_events::leftButton(screen, true));
}

void moveTo(POINT screen) {
    sendPaced(input_events::pointerTo(screen));
}

void releaseAt(POINT screen) {
    sendPaced(input_events::leftButton(screen, false));
}

void click(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    clickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void clickNear(HWND window, POINT offset) {
    RECT rect{};
    GetWindowRect(window, &rect);
    clickAt({rect.left + offset.x, rect.top + offset.y});
}

void pressKey(WORD virtualKey) {
    sendPaced(input_events::keyStroke(virtualKey));
}

void pressKeyWith(WORD modifier, WORD virtualKey) {
    sendPaced(input_events::chord(modifier, virtualKey));
}

// Sends one UTF-16 unit per step, so ten units take at least 600 ms.
void type(std::wstring_view text) {
    for (const wchar_t unit : text)
        sendPaced(input_events::characters({&unit, 1}));
}

} // namespace input
