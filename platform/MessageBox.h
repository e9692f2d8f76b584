#pragma once

#include <string>
#include <string_view>

namespace platform {

class Dialog;

enum class MessageIcon { Warning };

// A modal message box with an OK button; its answer is not used. Every message the program
// shows goes through here.
void messageBox(const Dialog& owner, std::string_view text, std::string_view caption,
                MessageIcon icon);

// The program file's name without its extension, the caption of the dialog manager's own
// messages.
std::string programName();

} // namespace platform
