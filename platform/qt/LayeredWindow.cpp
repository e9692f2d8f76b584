#include "platform/qt/LayeredWindow.h"

#include <QPainter>
#include <QWidget>

#include "platform/qt/RoundRectRegion.h"

namespace platform {

void LayeredWindow::setColourKey(QColor key) {
    m_colourKey = key;
}

void LayeredWindow::setRoundRectRegion(QRect logicalRect, QSize ellipse) {
    m_region = roundRectRegion(logicalRect, ellipse);
    applyMask();
}

void LayeredWindow::fillRoundRect(QPainter& painter, QRect logicalRect, QSize ellipse,
                                  QColor colour) {
    const QRegion region = roundRectRegion(logicalRect, ellipse);
    for (const QRect& band : region)
        painter.fillRect(band, colour);
    if (m_colourKey && colour == *m_colourKey)
        m_keyed += region;
    else
        m_keyed -= region;
}

void LayeredWindow::beginPaint(QPainter&) {
    m_keyed = QRegion();
}

void LayeredWindow::endPaint(QPainter&) {
    applyMask();
}

void LayeredWindow::applyMask() {
    if (!m_region && m_keyed.isEmpty())
        return;
    const QRegion mask = m_region.value_or(QRegion(m_window.rect())) - m_keyed;
    if (mask != m_window.mask())
        m_window.setMask(mask);
}

} // namespace platform
