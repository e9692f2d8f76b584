#pragma once

#include <emscripten/val.h>
#include <string_view>

#include "platform/Geometry.h"

// Input as the DevTools protocol's Input domain gives it to the page: the browser takes it as
// from a mouse and a keyboard, trusted, with every default action of the real thing.
namespace devtools {

// A key as the protocol names it: the DOM's key and code, Windows' virtual key code, the text
// it types and where it sits (3 for the number pad).
struct Key {
    const char* key;
    const char* code;
    int virtualKey;
    const char* text = "";
    int location = 0;
};

namespace keys {
inline constexpr Key enter{"Enter", "Enter", 13, "\r"};
inline constexpr Key keypadEnter{"Enter", "NumpadEnter", 13, "\r", 3};
inline constexpr Key escape{"Escape", "Escape", 27};
inline constexpr Key tab{"Tab", "Tab", 9};
inline constexpr Key backspace{"Backspace", "Backspace", 8};
inline constexpr Key del{"Delete", "Delete", 46};
inline constexpr Key up{"ArrowUp", "ArrowUp", 38};
inline constexpr Key down{"ArrowDown", "ArrowDown", 40};
inline constexpr Key a{"a", "KeyA", 65, "a"};
inline constexpr Key shift{"Shift", "ShiftLeft", 16, "", 1};
inline constexpr Key control{"Control", "ControlLeft", 17, "", 1};
} // namespace keys

// A list of protocol commands, built up and then run by the harness in one go.
class InputScript {
public:
    InputScript();

    // Moves the pointer there and clicks the left button; in CSS pixels of the viewport.
    InputScript& click(double x, double y);
    // A finger's tap there.
    InputScript& tap(double x, double y);
    // A phone's screen of width × height CSS pixels at `scale` device pixels each.
    InputScript& screen(int width, int height, double scale);
    InputScript& press(const Key& key);
    // The key pressed while the modifier key is held down.
    InputScript& chord(const Key& modifier, const Key& key);
    // Key by key: printable ASCII, each character pressed on its key.
    InputScript& type(std::string_view text);
    // The text committed at once into what has the focus, as a paste or an input method does.
    InputScript& insert(std::string_view text);

    const emscripten::val& commands() const { return m_commands; }

private:
    void keyEvent(const char* type, const Key& key, int modifiers);
    void add(const char* method, const emscripten::val& params);

    emscripten::val m_commands;
};

} // namespace devtools
