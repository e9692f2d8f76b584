#pragma once

#include <windows.h>

namespace platform {

// An operation of a system library found by name, for those that older systems lack; null when
// the library or the operation is missing.
template <typename Function> Function systemFunction(HMODULE library, const char* name) {
    if (!library)
        return nullptr;
    // Through the plain function pointer type, which converts to and from every other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace platform
