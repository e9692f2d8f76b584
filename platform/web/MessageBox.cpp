#include "platform/MessageBox.h"

#include <utility>

#include "platform/ProgramName.h"
#include "platform/web/Native.h"
#include "platform/web/TestHooks.h"
#include "platform/web/Ui.h"

using emscripten::val;

namespace platform {

namespace {

std::function<void(const web::RaisedMessage&)>& messageObserver() {
    static std::function<void(const web::RaisedMessage&)> observer;
    return observer;
}

} // namespace

// A page cannot wait inside a running function, so the message is queued and shown, and the
// code that raised it goes on; what it does to the focus meanwhile waits for the answer.
void messageBox(const Dialog&, std::string_view text, std::string_view caption, MessageIcon icon) {
    if (const auto& observer = messageObserver())
        observer({std::string(text), std::string(caption), icon});
    web::ui().call<void>("raiseMessage", std::string(text), std::string(caption));
}

// The name of the script the page loaded the program from.
std::string programName() {
    return programNameOf(val::module_property("thisProgram").as<std::string>());
}

namespace web {

void observeMessages(std::function<void(const RaisedMessage&)> observer) {
    messageObserver() = std::move(observer);
}

int pendingMessages() {
    return ui().call<int>("pendingMessages");
}

val shownMessage() {
    return ui().call<val>("shownMessage");
}

Control focusAfterMessages() {
    return controlAt(ui().call<val>("focusAfterMessages"));
}

} // namespace web

} // namespace platform
