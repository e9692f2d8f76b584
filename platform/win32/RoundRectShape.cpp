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
    apply(window);
}

void RoundRectShape::followDpiChange(HWND window, int dpi) {
    if (!m_set || dpi == m_dpi || m_client.width == 0 || m_client.height == 0)
        return;
    const Size client = clientSize(window);
    const auto x = [&](int length) { return MulDiv(length, client.width, m_client.width); };
    const auto y = [&](int length) { return MulDiv(length, client.height, m_client.height); };
    m_rect = {x(m_rect.left), y(m_rect.top), x(m_rect.width), y(m_rect.height)};
    m_ellipse = {MulDiv(m_ellipse.width, dpi, m_dpi), MulDiv(m_ellipse.height, dpi, m_dpi)};
    m_client = client;
    m_dpi = dpi;
    apply(window);
}

void RoundRectShape::apply(HWND window) const {
    SetWindowRgn(window,
                 CreateRoundRectRgn(m_rect.left, m_rect.top, m_rect.right(), m_rect.bottom(),
                                    m_ellipse.width, m_ellipse.height),
                 TRUE);
}

} // namespace platform
