#pragma once

#include <string_view>

namespace platform {

// Puts a plain text (UTF-8, lines ending in "\n") on the system's clipboard, as a person's copy
// would, for pasting into an e-mail or a chat.
void copyToClipboard(std::string_view text);

} // namespace platform
