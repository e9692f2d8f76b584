#include "SystemInput.h"

#include <vector>

namespace system_input {
namespace {

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT mouse(DWORD flags, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    // Absolute positions are in 65536ths of the screen.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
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

INPUT character(wchar_t unit, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
    return input;
}

} // namespace

void clickAt(POINT screen) {
    send({mouse(MOUSEEVENTF_MOVE, screen), mouse(MOUSEEVENTF_LEFTDOWN, screen),
          mouse(MOUSEEVENTF_LEFTUP, screen)});
}

void pressKey(WORD virtualKey, bool extended) {
    const DWORD flags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    send({key(virtualKey, flags), key(virtualKey, flags | KEYEVENTF_KEYUP)});
}

void pressWith(WORD modifier, WORD virtualKey) {
    send({key(modifier, 0), key(virtualKey, 0), key(virtualKey, KEYEVENTF_KEYUP),
          key(modifier, KEYEVENTF_KEYUP)});
}

void typeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : text) {
        inputs.push_back(character(unit, 0));
        inputs.push_back(character(unit, KEYEVENTF_KEYUP));
    }
    send(std::move(inputs));
}

} // namespace system_input
