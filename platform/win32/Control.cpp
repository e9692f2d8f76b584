/*
 * Carries out the operations common to controls by sending messages to the window behind the
 * handle. Most work alike on any window; the icon and the text selection need different messages
 * by window class, so those two look the class up first.
 */
#include "platform/Control.h"

#include <iterator>

#include "platform/win32/CommonControls.h"
#include "platform/win32/Font.h"
#include "platform/win32/Icons.h"
#include "platform/win32/Native.h"
#include "platform/win32/Utf8.h"

namespace platform {

namespace {

// The buffer may cut a longer class name short, but 15 characters still cannot equal the 6 of
// "Button", so the comparison holds.
bool isButton(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    return lstrcmpiW(className, WC_BUTTONW) == 0;
}

bool isComboBox(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    return lstrcmpiW(className, WC_COMBOBOXW) == 0;
}

} // namespace

std::string Control::text() const {
    return toUtf8(windowText(hwndOf(*this)));
}

void Control::setText(std::string_view text) {
    SetWindowTextW(hwndOf(*this), toWide(text).c_str());
}

void Control::setFont(const Font& font) {
    SendMessageW(hwndOf(*this), WM_SETFONT, reinterpret_cast<WPARAM>(hfontOf(font)), TRUE);
}

void Control::setIcon(const Icon& icon) {
    const HWND window = hwndOf(*this);
    const auto handle = reinterpret_cast<LPARAM>(hiconOf(icon));
    // On a button, common controls 6 draw the image beside the text.
    if (isButton(window)) {
        SendMessageW(window, BM_SETIMAGE, IMAGE_ICON, handle);
        return;
    }
    // Windows other than buttons take the same handle for both the large and the small icon.
    SendMessageW(window, WM_SETICON, ICON_BIG, handle);
    SendMessageW(window, WM_SETICON, ICON_SMALL, handle);
}

void Control::setFocus() {
    SetFocus(hwndOf(*this));
}

void Control::selectAll() {
    const HWND window = hwndOf(*this);
    // The end -1 means up to the end of the text. A combo box wants start and end packed into
    // lParam, an edit field takes them as separate parameters.
    if (isComboBox(window))
        SendMessageW(window, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else
        SendMessageW(window, EM_SETSEL, 0, -1);
}

void Control::hide() {
    ShowWindow(hwndOf(*this), SW_HIDE);
}

void Control::placeAndShow(Rect rectInParent) {
    // With SWP_NOZORDER the null window before it is ignored, so the control keeps its place in
    // the stacking and tab order.
    SetWindowPos(hwndOf(*this), nullptr, rectInParent.left, rectInParent.top, rectInParent.width,
                 rectInParent.height, SWP_SHOWWINDOW | SWP_NOZORDER);
}

Rect Control::clientRect() const {
    RECT client{};
    GetClientRect(hwndOf(*this), &client);
    return rectOf(client);
}

} // namespace platform
