#include "platform/win32/RoundRectShape.h"

#include "platform/win32/Native.h"
#include "platform/win32/WindowStyle.h"

namespace platform {

namespace {

Size clientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

} // namespace

void RoundRectShape::set(HWND window, Rect rect, Size ellipse) {
    m_set = true;
    m_rect = rect;
    m_ellipse = ellipse;
    m_client = clientSize(window);
    m_dpi = dpiOf(window);
    m_shownDpi = m_dpi;
    apply(window, rect, ellipse);
}

void RoundRectShape::followDpiChange(HWND window, int dpi) {
    if (!m_set || dpi == m_shownDpi || m_client.width == 0 || m_client.height == 0)
        return;
    m_shownDpi = dpi;
    // Scaled from the shape as set, not as last scaled, so that the roundings of a series of
    // changes do not add up and the corners stay those the frame paints at each resolution.
    const Size client = clientSize(window);
    const auto x = [&](int length) { return MulDiv(length, client.width, m_client.width); };
    const auto y = [&](int length) { return MulDiv(length, client.height, m_client.height); };
    apply(window, {x(m_rect.left), y(m_rect.top), x(m_rect.width), y(m_rect.height)},
          {MulDiv(m_ellipse.width, dpi, m_dpi), MulDiv(m_ellipse.height, dpi, m_dpi)});
}

void RoundRectShape::apply(HWND window, Rect rect, Size ellipse) {
    SetWindowRgn(window,
                 CreateRoundRectRgn(rect.left, rect.top, rect.right(), rect.bottom(), ellipse.width,
                                    ellipse.height),
                 TRUE);
}

} // namespace platform
