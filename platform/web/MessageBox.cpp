#include "platform/MessageBox.h"

#include "platform/ProgramName.h"
#include "platform/web/Boundary.h"
#include "platform/web/ProgramPath.h"

namespace platform {

// A page cannot wait inside a running function, so the message is queued and shown, and the
// code that raised it goes on; what it does to the focus meanwhile waits for the answer.
void messageBox(const Dialog&, std::string_view text, std::string_view caption, MessageIcon icon) {
    web::MessageIcon shown = web::MessageIcon::Warning;
    switch (icon) {
    case MessageIcon::Warning:
        shown = web::MessageIcon::Warning;
        break;
    }
    web::page::raiseMessage(text, caption, shown);
}

// The program's name, from the path the page gives it as its own.
std::string programName() {
    return programNameOf(web::programPath());
}

} // namespace platform
