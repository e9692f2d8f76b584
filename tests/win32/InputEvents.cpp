/*
 * Builds INPUT records and hands them to SendInput. Three helpers each fill in one record, the
 * public functions put records in the order a real device would give them, and operator+ joins
 * sequences. Nothing reaches the system until send is called.
 */
#include "InputEvents.h"

namespace input_events {
namespace {

INPUT mouse(DWORD flags, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    // Absolute positions are in 65536ths of the screen.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    // Dividing by the size less one puts the last pixel at 65535. On a screen 1080 high, y = 1079
    // gives 65535 and y = 540 gives 32798, as MulDiv rounds to the nearest.
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    return input;
}

INPUT key(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

// A Unicode event carries its UTF-16 unit in wScan and needs wVk to be 0, which the empty
// initialiser provides.
INPUT character(wchar_t unit, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
    return input;
}

} // namespace

Events pointerTo(POINT screen) {
    return {mouse(MOUSEEVENTF_MOVE, screen)};
}

Events leftButton(POINT screen, bool down) {
    return {mouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, screen)};
}

Events click(POINT screen) {
    // The move comes first, as the button events carry no MOUSEEVENTF_MOVE of their own.
    return pointerTo(screen) + leftButton(screen, true) + leftButton(screen, false);
}

Events keyStroke(WORD virtualKey, bool extended) {
    const DWORD flags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    return {key(virtualKey, flags), key(virtualKey, flags | KEYEVENTF_KEYUP)};
}

Events chord(WORD modifier, WORD virtualKey) {
    // The modifier goes up last, so it is still down when the key is released.
    return {key(modifier, 0), key(virtualKey, 0), key(virtualKey, KEYEVENTF_KEYUP),
            key(modifier, KEYEVENTF_KEYUP)};
}

Events characters(std::wstring_view text) {
    Events events;
    for (const wchar_t unit : text) {
        events.push_back(character(unit, 0));
        events.push_back(character(unit, KEYEVENTF_KEYUP));
    }
    return events;
}

Events operator+(Events first, const Events& second) {
    // `first` is a copy of its own, so it can be extended and returned, and calls can be chained.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void send(Events events) {
    // One call for the whole sequence keeps other input from getting in between its events.
    // SendInput takes a pointer to non-const records, hence the parameter by value.
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
}

} // namespace input_events
