/*
 * Reads a window's resolution and makes one of its colours see-through.
 */
#include "platform/win32/WindowStyle.h"

#include "platform/win32/Native.h"
#include "platform/win32/SystemFunction.h"

namespace platform {

int dpiOf(HWND window) {
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up on the first call and kept, even when null, in which case every call uses the
    // device context below.
    static const auto getDpiForWindow =
        systemFunction<GetDpiForWindow>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    if (getDpiForWindow) {
        if (const UINT dpi = getDpiForWindow(window))
            return static_cast<int>(dpi);
    }
    const HDC dc = GetDC(window);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
    ReleaseDC(window, dc);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

void setColourKey(HWND window, Colour key) {
    // The layered style comes first, because SetLayeredWindowAttributes fails on a window without
    // it.
    SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, colorRef(key), 255, LWA_COLORKEY | LWA_ALPHA);
}

} // namespace platform
