/*
 * Measures a caption in the font it is shown in and resizes its window to fit, keeping its place,
 * height and stacking order.
 */
#include "platform/win32/StaticText.h"

#include <string>

#include "platform/DialogTemplate.h"
#include "platform/win32/Utf8.h"

namespace platform {

void fitToText(HWND staticText) {
    const std::wstring text = windowText(staticText);
    const HDC dc = GetDC(staticText);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(staticText, WM_GETFONT, 0, 0));
    // A control that was never given a font answers null and draws in the system font, which a
    // fresh device context already has.
    const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(staticText, dc);

    RECT client{};
    GetClientRect(staticText, &client);
    SetWindowPos(staticText, nullptr, 0, 0, widthShowing(extent.cx, client.right), client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace platform
