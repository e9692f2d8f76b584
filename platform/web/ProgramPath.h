#pragma once

#include <string>

namespace platform::web {

// The path the page gives the program as its own, as main has it: messages take their caption
// from it.
const std::string& programPath();

} // namespace platform::web
