#pragma once

namespace platform {

// Takes messages from the thread's queue and hands them out until `running` turns false. A key
// message first goes to the key filters of the dialogs that hold its window, innermost first,
// each followed by its dialog manager; a message one of them takes goes no further.
void runModalLoop(const bool& running);

} // namespace platform
