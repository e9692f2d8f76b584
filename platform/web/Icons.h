#pragma once

#include "platform/Icon.h"

namespace platform {

// The icon's file in the page's icons/ folder, without its extension.
struct IconData {
    const char* name = "";
};

const char* iconName(IconId id);

inline const char* iconName(const Icon& icon) {
    return icon.data() ? icon.data()->name : "";
}

} // namespace platform
