/*
 * Draws through the QPainter that a NativePainter carries, turning the program's colours and
 * rectangles into Qt's, and reads system colours from the application palette. Rounded rectangles
 * take one of two ways: a window with a LayeredWindow hands them to it, so that it can tell which
 * pixels hold the colour key; otherwise they are filled here row by row.
 */
#include "platform/Painter.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "platform/RoundRectRows.h"
#include "platform/qt/Icons.h"
#include "platform/qt/LayeredWindow.h"
#include "platform/qt/Native.h"
#include "platform/qt/NativePainter.h"

namespace platform {

namespace {

QColor qColour(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

QRect qRect(Rect rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

} // namespace

Colour systemColour(SystemColour colour) {
    // Read anew at each call, so a changed palette shows in the next answer.
    const QPalette palette = QApplication::palette();
    QColor shown;
    switch (colour) {
    case SystemColour::Window:
        shown = palette.color(QPalette::Window);
        break;
    case SystemColour::Highlight3D:
        shown = palette.color(QPalette::Light);
        break;
    case SystemColour::Shadow3D:
        shown = palette.color(QPalette::Dark);
        break;
    }
    return {static_cast<std::uint8_t>(shown.red()), static_cast<std::uint8_t>(shown.green()),
            static_cast<std::uint8_t>(shown.blue())};
}

void Painter::fillRect(Rect rect, Colour colour) {
    m_native.painter.fillRect(qRect(rect), qColour(colour));
}

void Painter::fillRoundRect(Rect rect, Size ellipse, Colour colour) {
    if (m_native.layered) {
        m_native.layered->fillRoundRect(m_native.painter, qRect(rect), qSize(ellipse),
                                        qColour(colour));
        return;
    }
    const RoundRect shape{double(rect.left),     double(rect.top),      double(rect.right()),
                          double(rect.bottom()), double(ellipse.width), double(ellipse.height)};
    // A row names its first and last pixel, both painted, hence the + 1: from 3 to 7 is 5 pixels.
    for (const PixelRow& row : roundRectRows(shape))
        m_native.painter.fillRect(row.first, row.y, row.last - row.first + 1, 1, qColour(colour));
}

void Painter::drawIcon(const Icon& icon, Point topLeft) {
    // QIcon may give a smaller pixmap than the size asked for; it is drawn from the top left
    // corner, not centred.
    m_native.painter.drawPixmap(QPoint(topLeft.x, topLeft.y),
                                qIcon(icon).pixmap(qSize(standardIconSize())));
}

} // namespace platform
