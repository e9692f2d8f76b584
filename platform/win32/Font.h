/*
 * Owns a GDI font handle for as long as a Font refers to it, and gives the binding that handle, or
 * null for a Font without data.
 */
#pragma once

#include <windows.h>

#include "platform/Font.h"

namespace platform {

struct FontData {
    HFONT font = nullptr;

    explicit FontData(HFONT handle) : font(handle) {}
    ~FontData() {
        if (font)
            DeleteObject(font);
    }
    FontData(const FontData&) = delete;
    FontData& operator=(const FontData&) = delete;
};

inline HFONT hfontOf(const Font& font) {
    return font.data() ? font.data()->font : nullptr;
}

} // namespace platform
