#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Driver.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"

// The controls of a dialog by the names its template gives them, and what they show.
namespace behaviour {

platform::Control controlNamed(const platform::Dialog& dialog, std::string_view name);
// The template name of one of the dialog's controls, "dialog" for the dialog's own window,
// empty for anything else.
std::string nameOf(const platform::Dialog& dialog, platform::Control control);

struct BoxState {
    int selection;
    std::string text;

    friend bool operator==(const BoxState&, const BoxState&) = default;
};
void PrintTo(const BoxState& box, std::ostream* out);

BoxState stateOf(platform::ComboBox box);
std::vector<std::string> itemsOf(platform::ComboBox box);

std::vector<std::string> textsOf(const std::vector<Message>& messages);

// The longest start of a UTF-8 text that has at most `units` UTF-16 code units: what a field
// that takes that many keeps of it.
std::string cutToLength(std::string_view text, int units);

} // namespace behaviour
