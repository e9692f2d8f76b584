#pragma once

#include <optional>
#include <string_view>

#include "platform/DialogTemplate.h"
#include "platform/Geometry.h"
#include "platform/web/Native.h"

namespace platform {

// The margin the page keeps around a window in the desktop layout.
inline constexpr int windowMargin = 8;

// The compact layout's place for the named control; none where it names none.
std::optional<Rect> compactPlace(const CompactLayout& layout, std::string_view name);

// The layout a top-level window of the template shows at this viewport width: the compact one
// where the template's own would not fit, or on a touch screen.
Layout layoutFor(const DialogTemplate& dialogTemplate, Size templateSize, int viewportWidth,
                 bool touchScreen);

// The pixel size of a dialog's own font in the layout.
int dialogFontPixelSize(const DialogTemplate& dialogTemplate, Layout layout);

inline int indexOf(Layout layout) {
    return layout == Layout::Compact ? 1 : 0;
}

} // namespace platform
