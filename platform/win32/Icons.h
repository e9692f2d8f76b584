/*
 * Owns an icon handle, destroying it with the last Icon that shares it, and gives the binding that
 * handle, or null for an Icon without data.
 */
#pragma once

#include <windows.h>

#include "platform/Icon.h"

namespace platform {

struct IconData {
    HICON icon = nullptr;

    explicit IconData(HICON handle) : icon(handle) {}
    ~IconData() {
        if (icon)
            DestroyIcon(icon);
    }
    IconData(const IconData&) = delete;
    IconData& operator=(const IconData&) = delete;
};

inline HICON hiconOf(const Icon& icon) {
    return icon.data() ? icon.data()->icon : nullptr;
}

} // namespace platform
