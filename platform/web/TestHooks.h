#pragma once

#include <emscripten/val.h>
#include <functional>
#include <string>

#include "platform/Control.h"
#include "platform/MessageBox.h"

namespace platform {
class Dialog;
}

// What a test of the web binding needs beyond the platform interface. A browser page cannot
// wait inside a running function except in the one call that sleeps (the program's modal run),
// so a test starts its dialogs without waiting and learns of messages as they are raised.
namespace platform::web {

// Creates the dialog's window as a top-level one if it does not exist yet, shows it as a modal
// run does and returns at once; `ended` gets endDialog's result.
void startModal(Dialog& dialog, std::function<void(int result)> ended);

struct RaisedMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
};

// Called as each message is raised, before the code that raised it goes on; an empty function
// removes the observer.
void observeMessages(std::function<void(const RaisedMessage&)> observer);

// Messages show one at a time, in the order raised, each a <dialog> with one button, OK.
int pendingMessages();
// The <dialog> shown now; undefined when none is.
emscripten::val shownMessage();
// Where the focus goes once every message is answered: the last control the code asked it for
// while a message was pending, else the control that had it.
Control focusAfterMessages();

} // namespace platform::web
