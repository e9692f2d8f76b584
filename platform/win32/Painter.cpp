/*
 * Paints with GDI on the device context held in m_native and reads the system's 3D colours. Each
 * fill makes its brush, and its region when the corners are round, for that one call and deletes
 * them after it, so nothing stays allocated between calls.
 */
#include "platform/Painter.h"

#include "platform/Icon.h"
#include "platform/win32/Icons.h"
#include "platform/win32/Native.h"
#include "platform/win32/NativePainter.h"

namespace platform {

Colour systemColour(SystemColour colour) {
    int index = COLOR_3DFACE;
    switch (colour) {
    case SystemColour::Window:
        index = COLOR_3DFACE;
        break;
    case SystemColour::Highlight3D:
        index = COLOR_3DHIGHLIGHT;
        break;
    case SystemColour::Shadow3D:
        index = COLOR_3DSHADOW;
        break;
    }
    const COLORREF shown = GetSysColor(index);
    return {GetRValue(shown), GetGValue(shown), GetBValue(shown)};
}

void Painter::fillRect(Rect rect, Colour colour) {
    const HBRUSH brush = CreateSolidBrush(colorRef(colour));
    const RECT area = winRect(rect);
    FillRect(m_native.dc, &area, brush);
    DeleteObject(brush);
}

void Painter::fillRoundRect(Rect rect, Size ellipse, Colour colour) {
    const HRGN region = CreateRoundRectRgn(rect.left, rect.top, rect.right(), rect.bottom(),
                                           ellipse.width, ellipse.height);
    const HBRUSH brush = CreateSolidBrush(colorRef(colour));
    FillRgn(m_native.dc, region, brush);
    // FillRgn takes ownership of neither object, unlike SetWindowRgn with a region, so both are
    // freed here; kept, they would use up the process's GDI handles.
    DeleteObject(brush);
    DeleteObject(region);
}

void Painter::drawIcon(const Icon& icon, Point topLeft) {
    // The icon is stretched to the standard size if its own differs.
    const Size size = standardIconSize();
    DrawIconEx(m_native.dc, topLeft.x, topLeft.y, hiconOf(icon), size.width, size.height, 0,
               nullptr, DI_NORMAL);
}

} // namespace platform
