/*
 * Drives the native tab control by messages; the control itself holds the items and the selection.
 */
#include "platform/TabControl.h"

#include "platform/win32/CommonControls.h"
#include "platform/win32/Native.h"
#include "platform/win32/Utf8.h"

namespace platform {

void TabControl::insertItem(int index, std::string_view text) {
    // A named, writable copy, since pszText is not const and must stay valid until the send
    // returns.
    std::wstring caption = toWide(text);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(hwndOf(*this), TCM_INSERTITEMW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
}

void TabControl::select(int index) {
    // The message raises no TCN_SELCHANGE, so whoever calls this must show the matching page.
    SendMessageW(hwndOf(*this), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int TabControl::currentIndex() const {
    // The control answers -1 when no tab is selected.
    return static_cast<int>(SendMessageW(hwndOf(*this), TCM_GETCURSEL, 0, 0));
}

Rect TabControl::itemRect(int index) const {
    RECT item{};
    SendMessageW(hwndOf(*this), TCM_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    return rectOf(item);
}

} // namespace platform
