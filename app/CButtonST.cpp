/*
 * Draws a flat icon button whose look follows two states: Qt's own pressed state and a hover flag
 * kept here. The enter, leave and focus events change the flag through setHovered, which asks for
 * a repaint, and paintEvent then picks the edge and the icon's offset.
 */
#include "app/CButtonST.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QPainter>

namespace {

enum class Edge { Raised, Sunken };

void drawEdge(QPainter& painter, const QRect& rect, const QPalette& palette, Edge edge) {
    const QColor highlight = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor& topLeft = edge == Edge::Raised ? highlight : shadow;
    const QColor& bottomRight = edge == Edge::Raised ? shadow : highlight;
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    // QRect's bottom() and right() name the last row and column inside the rectangle, so nothing
    // is subtracted. These fills come last and own the two corners they share with the top and
    // left lines.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

} // namespace

CButtonST::CButtonST(QWidget* parent) : QAbstractButton(parent) {}

void CButtonST::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int shift = 0;
    // Pressed is tested first, so a button both pressed and hovered gets the sunken edge.
    if (isDown()) {
        drawEdge(painter, rect(), palette(), Edge::Sunken);
        shift = 1;
    } else if (m_hovered) {
        drawEdge(painter, rect(), palette(), Edge::Raised);
    }
    const QSize size = iconSize();
    // A 16-pixel icon in a 20-pixel button starts at 2, or at 3 while pressed.
    const QPoint topLeft((width() - size.width()) / 2 + shift,
                         (height() - size.height()) / 2 + shift);
    painter.drawPixmap(topLeft, icon().pixmap(size));
}

void CButtonST::enterEvent(QEnterEvent* event) {
    // Entering with the left button held is someone else's drag passing by.
    setHovered(!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
    QAbstractButton::enterEvent(event);
}

void CButtonST::leaveEvent(QEvent* event) {
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void CButtonST::focusOutEvent(QFocusEvent* event) {
    // Losing the focus drops the raised edge even with the pointer still inside; it returns at the
    // next enter event.
    setHovered(false);
    QAbstractButton::focusOutEvent(event);
}

void CButtonST::setHovered(bool hovered) {
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
}
