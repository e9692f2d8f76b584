/*
 * Builds a list of DevTools protocol commands in the {method, params} form that harness::run
 * takes, and sends nothing itself. Each gesture appends its events through add and returns the
 * script, so calls can be chained and their order is the order of the input. Keys go through
 * keyEvent, which decides whether an event carries text; type first looks up a key for each
 * character.
 */
#include "InputScript.h"

#include <cctype>
#include <string>
#include <vector>

namespace devtools {
namespace {

using emscripten::val;

// The protocol's modifier bits.
constexpr int altBit = 1;
constexpr int controlBit = 2;
constexpr int shiftBit = 8;

// Any other key gives 0, and a chord with it would report no modifier as held.
int modifierBit(const Key& modifier) {
    const std::string_view key = modifier.key;
    return key == "Alt" ? altBit : key == "Control" ? controlBit : key == "Shift" ? shiftBit : 0;
}

// The key of a US keyboard that types the character, with the shift key for capitals and
// the signs above the digits; a character without its own entry still types its text.
struct TypedKey {
    std::string code;
    int virtualKey;
    bool shifted;
};

// Letters share the virtual key code of their capital and digits use their own character code: 'a'
// gives KeyA and 65, and 'A' gives the same with shift.
TypedKey keyFor(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u))
        return {std::string("Key") + char(std::toupper(u)), std::toupper(u), bool(std::isupper(u))};
    if (std::isdigit(u))
        return {std::string("Digit") + c, u, false};
    switch (c) {
    case ' ':
        return {"Space", 32, false};
    case '.':
        return {"Period", 190, false};
    case ',':
        return {"Comma", 188, false};
    case '-':
        return {"Minus", 189, false};
    case '+':
        return {"Equal", 187, true};
    default:
        return {"", 0, false};
    }
}

} // namespace

InputScript::InputScript() : m_commands(val::array()) {}

void InputScript::add(const char* method, const val& params) {
    val command = val::object();
    command.set("method", method);
    command.set("params", params);
    m_commands.call<void>("push", command);
}

// The move comes first, so the pointer is at the spot before the press. `buttons` tells what is
// held during an event: 1, the left button, at the press, and left out at the release.
InputScript& InputScript::click(double x, double y) {
    for (const char* type : {"mouseMoved", "mousePressed", "mouseReleased"}) {
        val params = val::object();
        params.set("type", type);
        params.set("x", x);
        params.set("y", y);
        if (std::string_view(type) != "mouseMoved") {
            params.set("button", "left");
            params.set("clickCount", 1);
        }
        if (std::string_view(type) == "mousePressed")
            params.set("buttons", 1);
        add("Input.dispatchMouseEvent", params);
    }
    return *this;
}

// The touch points are those still on the screen, so the end of the only touch carries an empty
// list.
InputScript& InputScript::tap(double x, double y) {
    val point = val::object();
    point.set("x", x);
    point.set("y", y);
    val down = val::object();
    down.set("type", "touchStart");
    down.set("touchPoints", val::array(std::vector<val>{point}));
    add("Input.dispatchTouchEvent", down);
    val up = val::object();
    up.set("type", "touchEnd");
    up.set("touchPoints", val::array());
    add("Input.dispatchTouchEvent", up);
    return *this;
}

InputScript& InputScript::screen(int width, int height, double scale) {
    val params = val::object();
    params.set("width", width);
    params.set("height", height);
    params.set("deviceScaleFactor", scale);
    params.set("mobile", true);
    add("Emulation.setDeviceMetricsOverride", params);
    return *this;
}

void InputScript::keyEvent(const char* type, const Key& key, int modifiers) {
    val params = val::object();
    // A key that types text goes as keyDown, which brings its character; the others raw.
    const bool typesText = *key.text != '\0' && std::string_view(type) == "keyDown";
    // typesText ignores the modifiers, so a letter pressed with Ctrl still goes as keyDown, only
    // without its text.
    params.set("type", std::string_view(type) == "keyDown" && !typesText ? "rawKeyDown" : type);
    params.set("key", key.key);
    params.set("code", key.code);
    params.set("windowsVirtualKeyCode", key.virtualKey);
    params.set("nativeVirtualKeyCode", key.virtualKey);
    params.set("location", key.location);
    params.set("modifiers", modifiers);
    // With Ctrl or Alt held a key types nothing.
    if (typesText && (modifiers & (controlBit | altBit)) == 0) {
        params.set("text", key.text);
        params.set("unmodifiedText", key.text);
    }
    add("Input.dispatchKeyEvent", params);
}

InputScript& InputScript::press(const Key& key) {
    keyEvent("keyDown", key, 0);
    keyEvent("keyUp", key, 0);
    return *this;
}

// The modifier goes down first and up last, so it encloses the key. Its bit is set from its own
// keyDown on and is gone at its own keyUp.
InputScript& InputScript::chord(const Key& modifier, const Key& key) {
    const int held = modifierBit(modifier);
    keyEvent("keyDown", modifier, held);
    keyEvent("keyDown", key, held);
    keyEvent("keyUp", key, held);
    keyEvent("keyUp", modifier, 0);
    return *this;
}

InputScript& InputScript::type(std::string_view text) {
    // One byte counts as one key, so this suits ASCII text; insert passes on a whole string
    // whatever its characters.
    for (const char c : text) {
        const TypedKey typed = keyFor(c);
        // Needs a name because `key` points into it, and must last until the final keyEvent of
        // this character.
        const std::string character(1, c);
        const Key key{character.c_str(), typed.code.c_str(), typed.virtualKey, character.c_str()};
        // '+' takes four events: shift down, Equal down with the text "+", Equal up, shift up. An
        // 'a' takes only the middle two.
        if (typed.shifted)
            keyEvent("keyDown", keys::shift, shiftBit);
        keyEvent("keyDown", key, typed.shifted ? shiftBit : 0);
        keyEvent("keyUp", key, typed.shifted ? shiftBit : 0);
        if (typed.shifted)
            keyEvent("keyUp", keys::shift, 0);
    }
    return *this;
}

// The whole text arrives in one command without key events, so nothing that waits for a key press
// sees it.
InputScript& InputScript::insert(std::string_view text) {
    val params = val::object();
    params.set("text", std::string(text));
    add("Input.insertText", params);
    return *this;
}

} // namespace devtools
