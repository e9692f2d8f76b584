/*
 * Builds mouse and keyboard INPUT records and injects them with SendInput. The small builders fill
 * one record each, and send passes a batch on in one call and then pauses, so each action is
 * followed by time for the program to react.
 */
#include "UserInput.h"

#include <vector>

namespace input {

namespace {

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Let the program take the input before the next one comes.
    Sleep(60);
}

INPUT mouse(DWORD flags, POINT screen = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // Absolute coordinates run from 0 to 65535 across the primary screen. At a width of 1920, x =
    // 960 becomes 32785 and the last pixel, 1919, becomes 65535.
    input.mi.dx = MulDiv(screen.x, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y, 65535, height - 1);
    return input;
}

INPUT key(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

INPUT character(wchar_t unit, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the scan code field carries the UTF-16 unit and the virtual key stays
    // 0, so the keyboard layout plays no part.
    input.ki.wScan = unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
    return input;
}

} // namespace

void clickAt(POINT screen) {
    pressAt(screen);
    releaseAt(screen);
}

void pressAt(POINT screen) {
    moveTo(screen);
    send({mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, screen)});
}

void moveTo(POINT screen) {
    send({mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen)});
}

void releaseAt(POINT screen) {
    send({mouse(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, screen)});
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
    send({key(virtualKey, 0), key(virtualKey, KEYEVENTF_KEYUP)});
}

void pressKeyWith(WORD modifier, WORD virtualKey) {
    // One batch, so no other input can fall between the events; the modifier goes down first and
    // up last.
    send({key(modifier, 0), key(virtualKey, 0), key(virtualKey, KEYEVENTF_KEYUP),
          key(modifier, KEYEVENTF_KEYUP)});
}

void type(std::wstring_view text) {
    for (wchar_t unit : text)
        send({character(unit, 0), character(unit, KEYEVENTF_KEYUP)});
}

} // namespace input
