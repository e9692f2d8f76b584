#include "platform/win32/StaticText.h"

#include <string>

#include "platform/win32/Utf8.h"

namespace platform {

void fitToText(HWND staticText) {
    const std::wstring text = windowText(staticText);
    if (text.find(L'\n') != std::wstring::npos)
        return;
    const HDC dc = GetDC(staticText);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(staticText, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(staticText, dc);

    RECT client{};
    GetClientRect(staticText, &client);
    if (extent.cx > client.right)
        SetWindowPos(staticText, nullptr, 0, 0, extent.cx + 1, client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace platform
