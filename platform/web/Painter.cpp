#include "platform/Painter.h"

#include <cmath>
#include <vector>

#include "platform/Icon.h"
#include "platform/web/Icons.h"
#include "platform/web/NativePainter.h"

namespace platform {

namespace {

// Solid fills are drawn pixel row by pixel row on the device's grid, as the desktop fills its
// regions, so edges stay crisp at any device-pixel ratio; rows of the same span go as one
// rectangle.
void fillRows(NativePainter& native, const std::vector<PixelRow>& rows, Colour colour) {
    const bool keyed = native.colourKey && *native.colourKey == colour;
    if (native.shown) {
        if (keyed)
            native.shown->cut(rows);
        else
            native.shown->add(rows);
    }
    native.commands.insert(native.commands.end(),
                           {static_cast<int>(web::PaintCommand::Fill), colour.red, colour.green,
                            colour.blue, keyed ? 1 : 0});
    native.addArea(rows);
}

} // namespace

// The light 3-D look of the desktop's classic controls.
Colour systemColour(SystemColour colour) {
    switch (colour) {
    case SystemColour::Window:
        return {240, 240, 240};
    case SystemColour::Highlight3D:
        return {255, 255, 255};
    case SystemColour::Shadow3D:
        return {160, 160, 160};
    }
    return {};
}

void Painter::fillRect(Rect rect, Colour colour) {
    fillRows(m_native,
             deviceRows(rect.left, rect.top, rect.right(), rect.bottom(), 0, 0, m_native.ratio),
             colour);
}

void Painter::fillRoundRect(Rect rect, Size ellipse, Colour colour) {
    fillRows(m_native,
             deviceRows(rect.left, rect.top, rect.right(), rect.bottom(), ellipse.width,
                        ellipse.height, m_native.ratio),
             colour);
}

void Painter::drawIcon(const Icon& icon, Point topLeft) {
    const IconData* data = icon.data();
    if (!data)
        return;
    const Size size = standardIconSize();
    const double ratio = m_native.ratio;
    const auto device = [ratio](int length) {
        return static_cast<int>(std::lround(length * ratio));
    };
    m_native.commands.insert(m_native.commands.end(),
                             {static_cast<int>(web::PaintCommand::Icon),
                              static_cast<int>(data->name), device(topLeft.x), device(topLeft.y),
                              device(size.width), device(size.height)});
}

} // namespace platform
