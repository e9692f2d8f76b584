#include "app/WindowFrame.h"

#include "platform/Icon.h"
#include "platform/Painter.h"

namespace frame {

void paintFrame(platform::Painter& painter, platform::Size size) {
    const platform::Rect window = platform::Rect::at({0, 0}, size);
    // Each fill paints over the middle of the one before.
    painter.fillRoundRect(window, cornerEllipse, ringColour);
    painter.fillRoundRect(window.inset(ringWidth), cornerEllipse, colourKey);
    painter.fillRoundRect(window.inset(2 * ringWidth), cornerEllipse, ringColour);
    painter.fillRoundRect(window.inset(3 * ringWidth), cornerEllipse, bodyColour);
}

void paintMinimised(platform::Painter& painter, platform::Size size, const platform::Icon& icon) {
    painter.fillRect(platform::Rect::at({0, 0}, size),
                     platform::systemColour(platform::SystemColour::Window));
    const platform::Size iconSize = platform::standardIconSize();
    painter.drawIcon(
        icon, {(size.width - iconSize.width + 1) / 2, (size.height - iconSize.height + 1) / 2});
}

} // namespace frame
