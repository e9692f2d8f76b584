#include "app/WindowFrame.h"

#include <QIcon>
#include <QPainter>

#include "platform/qt/LayeredWindow.h"

namespace frame {

namespace {

const QColor ringColour(0, 0, 0);
const QColor bodyColour(240, 240, 240);

} // namespace

void paintFrame(platform::qt::LayeredWindow& window, QPainter& painter, QSize size) {
    // From the edge inwards, each fill over the middle of the one before.
    const QColor colours[] = {ringColour, colourKey, ringColour, bodyColour};
    window.beginPaint(painter);
    int inset = 0;
    for (const QColor& colour : colours) {
        const QRect rect = QRect(QPoint(0, 0), size).adjusted(inset, inset, -inset, -inset);
        window.fillRoundRect(painter, rect, cornerEllipse, colour);
        inset += ringWidth;
    }
    window.endPaint(painter);
}

void paintMinimised(QPainter& painter, QSize size, const QBrush& background, const QIcon& icon,
                    QSize iconSize) {
    painter.fillRect(QRect(QPoint(0, 0), size), background);
    const QPoint topLeft((size.width() - iconSize.width() + 1) / 2,
                         (size.height() - iconSize.height() + 1) / 2);
    painter.drawPixmap(topLeft, icon.pixmap(iconSize));
}

} // namespace frame
