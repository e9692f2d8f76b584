#pragma once

#include "platform/Dialog.h"
#include "platform/Painter.h"

namespace platform {

inline constexpr Colour pageColour{255, 255, 255};

// Pages are white; their static texts and read-only fields are black on white
// (Dialog::colourControlsBlackOnWhite), while edit fields, combo boxes and buttons keep the
// platform's colours.
inline void paintWhitePage(const Dialog& page, Painter& painter) {
    painter.fillRect(page.window().clientRect(), pageColour);
}

} // namespace platform
