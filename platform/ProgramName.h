#pragma once

#include <string>
#include <string_view>

namespace platform {

// A program file's name from its path, on any system's separators: the last part, without
// its extension.
std::string programNameOf(std::string_view path);

} // namespace platform
