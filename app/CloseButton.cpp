/*
 * Draws a flat icon button from the pressed state handed to draw and a hover flag kept here.
 * Pointer and focus notices change the flag through setHovered, which redraws only on a real
 * change. The edge is drawn first and the icon last, so the icon lies on top where they meet.
 */
#include "app/CloseButton.h"

#include "platform/Painter.h"

namespace app {

namespace {

enum class Edge { Raised, Sunken };

void drawEdge(platform::Painter& painter, const platform::Rect& rect, Edge edge) {
    using platform::SystemColour;
    const platform::Colour highlight = platform::systemColour(SystemColour::Highlight3D);
    const platform::Colour shadow = platform::systemColour(SystemColour::Shadow3D);
    const platform::Colour topLeft = edge == Edge::Raised ? highlight : shadow;
    const platform::Colour bottomRight = edge == Edge::Raised ? shadow : highlight;
    painter.fillRect({rect.left, rect.top, rect.width, 1}, topLeft);
    painter.fillRect({rect.left, rect.top, 1, rect.height}, topLeft);
    // Here bottom() and right() lie one past the rectangle, hence the subtraction: with top 0 and
    // height 20 the line is row 19. Being drawn last, these two lines own the corners they share
    // with the others.
    painter.fillRect({rect.left, rect.bottom() - 1, rect.width, 1}, bottomRight);
    painter.fillRect({rect.right() - 1, rect.top, 1, rect.height}, bottomRight);
}

} // namespace

void CloseButton::setIcon(platform::IconId icon) {
    m_icon = platform::Icon(icon);
    redraw();
}

void CloseButton::setTooltipText(std::string_view text) {
    setToolTip(text);
}

void CloseButton::draw(platform::Painter& painter, const State& state) {
    int shift = 0;
    // Pressed wins over hovered, so only one edge is drawn.
    if (state.pressed) {
        drawEdge(painter, state.rect, Edge::Sunken);
        shift = 1;
    } else if (m_hovered) {
        drawEdge(painter, state.rect, Edge::Raised);
    }
    const platform::Size icon = platform::standardIconSize();
    // Centred within state.rect, whose origin need not be zero: a 32-pixel icon in a 40-pixel
    // button at left 100 starts at 104, or at 105 while pressed.
    painter.drawIcon(m_icon, {state.rect.left + (state.rect.width - icon.width) / 2 + shift,
                              state.rect.top + (state.rect.height - icon.height) / 2 + shift});
}

void CloseButton::onPointerEnter(bool leftButtonHeld) {
    // Entering with the left button held is someone else's drag passing by.
    setHovered(!leftButtonHeld);
}

void CloseButton::onPointerLeave() {
    setHovered(false);
}

void CloseButton::onFocusLost() {
    // The raised edge goes even if the pointer is still inside, and returns at the next enter
    // notice without the left button held.
    setHovered(false);
}

void CloseButton::setHovered(bool hovered) {
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    redraw();
}

} // namespace app
