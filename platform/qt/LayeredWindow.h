#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <optional>

class QPainter;
class QWidget;

namespace platform {

// Gives a top-level widget what a layered window with a colour key and a window region gives:
// the window keeps its region less the pixels it paints in the colour key.
class LayeredWindow {
public:
    explicit LayeredWindow(QWidget& window) : m_window(window) {}

    void setColourKey(QColor key);
    void setRoundRectRegion(QRect logicalRect, QSize ellipse);
    void fillRoundRect(QPainter& painter, QRect logicalRect, QSize ellipse, QColor colour);

    void beginPaint(QPainter& painter);
    void endPaint(QPainter& painter);

private:
    void applyMask();

    QWidget& m_window;
    std::optional<QColor> m_colourKey;
    std::optional<QRegion> m_region;
    QRegion m_keyed;
};

} // namespace platform
