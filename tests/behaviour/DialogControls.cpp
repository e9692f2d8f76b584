/*
 * Finds a dialog's controls by template name and back, and turns what boxes and messages show into
 * plain values that a test can compare. Both lookups go through the template's ids and pass over
 * entries with id -1, so such a control cannot be found by name and gets an empty name.
 */
#include "DialogControls.h"

#include <gtest/gtest.h>

namespace behaviour {

platform::Control controlNamed(const platform::Dialog& dialog, std::string_view name) {
    for (const platform::ControlTemplate& control : dialog.dialogTemplate().controls) {
        if (control.id != -1 && name == control.name)
            return dialog.control(control.id);
    }
    // The failure is not fatal: the test goes on with a default Control, so later failures may
    // only follow from this one.
    ADD_FAILURE() << "no control named " << name;
    return {};
}

std::string nameOf(const platform::Dialog& dialog, platform::Control control) {
    if (control == dialog.window())
        return "dialog";
    for (const platform::ControlTemplate& each : dialog.dialogTemplate().controls) {
        if (each.id != -1 && dialog.control(each.id) == control)
            return each.name;
    }
    return {};
}

// GoogleTest finds this by argument-dependent lookup and prints a box in a failure message as,
// say, #3 "35".
void PrintTo(const BoxState& box, std::ostream* out) {
    *out << "#" << box.selection << " \"" << box.text << "\"";
}

BoxState stateOf(platform::ComboBox box) {
    return {box.selection(), box.text()};
}

std::vector<std::string> itemsOf(platform::ComboBox box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(box.itemText(i));
    return items;
}

std::vector<std::string> textsOf(const std::vector<Message>& messages) {
    std::vector<std::string> texts;
    for (const Message& message : messages)
        texts.push_back(message.text);
    return texts;
}

std::string cutToLength(std::string_view text, int units) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte alone tells how long the character is, so the text must be valid UTF-8.
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // Beyond the basic plane a character takes two units.
        const int needed = bytes == 4 ? 2 : 1;
        // Stops at the first character that does not fit, even if a later one would: with 2 units,
        // "a😀b" gives "a", since the emoji needs 2 and 1 is left.
        if (units < needed)
            break;
        units -= needed;
        at += bytes;
    }
    return std::string(text.substr(0, at));
}

} // namespace behaviour
