/*
 * Carries the device context that a Painter draws on, without owning it.
 */
#pragma once

#include <windows.h>

namespace platform {

struct NativePainter {
    HDC dc;
};

} // namespace platform
