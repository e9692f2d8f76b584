#include "platform/web/Layouts.h"

#include "platform/web/Fonts.h"

namespace platform {

std::optional<Rect> compactPlace(const CompactLayout& layout, std::string_view name) {
    for (const CompactPlace& place : layout.places)
        if (name == place.name)
            return Rect{place.x, place.y, place.width, place.height};
    return std::nullopt;
}

// The desktop layout's targets are sized for a mouse and the window is never shown larger than
// its template: a finger gets the compact layout's, whatever the screen's size.
Layout layoutFor(const DialogTemplate& dialogTemplate, Size templateSize, int viewportWidth,
                 bool touchScreen) {
    const bool fits = viewportWidth >= templateSize.width + 2 * windowMargin;
    return dialogTemplate.compact && (touchScreen || !fits) ? Layout::Compact : Layout::Desktop;
}

int dialogFontPixelSize(const DialogTemplate& dialogTemplate, Layout layout) {
    if (layout == Layout::Compact && dialogTemplate.compact)
        return dialogTemplate.compact->fontPixelSize;
    return templateFont(dialogTemplate.font).pixelSize;
}

} // namespace platform
