/*
 * Paints the main window's two pictures, the ringed frame and the minimised icon, and scales the
 * frame's base lengths to a given window.
 */
#include "app/WindowFrame.h"

#include "platform/Dialog.h"
#include "platform/Icon.h"
#include "platform/Painter.h"

namespace frame {

Metrics metricsFor(const platform::Dialog& window) {
    return {{window.scaled(cornerEllipse.width), window.scaled(cornerEllipse.height)},
            window.scaled(ringWidth)};
}

void paintFrame(platform::Painter& painter, platform::Size size, const Metrics& metrics) {
    const platform::Rect window = platform::Rect::at({0, 0}, size);
    const platform::Size ellipse = metrics.cornerEllipse;
    const int ring = metrics.ringWidth;
    // Each fill paints over the middle of the one before.
    painter.fillRoundRect(window, ellipse, ringColour);
    // With a ring width of 2 the four fills start 0, 2, 4 and 6 pixels in, which leaves three
    // bands of 2 pixels around the body. The order matters, and each fill keeps the same corner
    // ellipse.
    painter.fillRoundRect(window.inset(ring), ellipse, colourKey);
    painter.fillRoundRect(window.inset(2 * ring), ellipse, ringColour);
    painter.fillRoundRect(window.inset(3 * ring), ellipse, bodyColour);
}

void paintMinimised(platform::Painter& painter, platform::Size size, const platform::Icon& icon) {
    painter.fillRect(platform::Rect::at({0, 0}, size),
                     platform::systemColour(platform::SystemColour::Window));
    const platform::Size iconSize = platform::standardIconSize();
    // Adding 1 rounds an odd remainder up: a 32-pixel icon in a width of 37 starts at 3, not 2.
    painter.drawIcon(
        icon, {(size.width - iconSize.width + 1) / 2, (size.height - iconSize.height + 1) / 2});
}

} // namespace frame
