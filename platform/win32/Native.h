#pragma once

#include <windows.h>

#include "platform/Control.h"

// The Win32 binding's side of the handles: a control, and a dialog's own window, is its HWND.
namespace platform {

inline HWND hwndOf(Control control) {
    return reinterpret_cast<HWND>(control.native());
}

inline Control controlOf(HWND window) {
    return Control(reinterpret_cast<NativeControl*>(window));
}

inline COLORREF colorRef(Colour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

inline RECT winRect(Rect rect) {
    return {rect.left, rect.top, rect.right(), rect.bottom()};
}

inline Rect rectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace platform
