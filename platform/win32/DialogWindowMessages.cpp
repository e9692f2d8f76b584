// The messages of a dialog's window: what the dialog manager and the window class leave to the
// program, handed to the dialog's hooks.
#include "platform/win32/DialogWindow.h"

#include <utility>
#include <windowsx.h>

#include "platform/CreationOrder.h"
#include "platform/Painter.h"
#include "platform/win32/ComboBoxSelection.h"
#include "platform/win32/CommonControls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/NativePainter.h"
#include "platform/win32/StaticText.h"

namespace platform {

namespace {

Key keyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_RETURN:
        return Key::Enter;
    case VK_ESCAPE:
        return Key::Escape;
    default:
        return Key::Other;
    }
}

PointerPosition positionOf(LPARAM lParam) {
    // The screen position as the input reported it, not where the window now puts the client
    // position.
    const DWORD screen = GetMessagePos();
    return {{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
            {GET_X_LPARAM(screen), GET_Y_LPARAM(screen)}};
}

} // namespace

bool DialogWindow::preTranslate(MSG& message) {
    if (message.message == WM_KEYDOWN && hooks().preTranslateKeyDown(keyOf(message.wParam)))
        return true;
    return IsDialogMessageW(m_window, &message) != FALSE;
}

LRESULT CALLBACK DialogWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogWindow* host = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!host && message == WM_NCCREATE && s_creating) {
        host = std::exchange(s_creating, nullptr);
        host->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    }
    if (!host)
        return DefDlgProcW(window, message, wParam, lParam);
    return host->handle(message, wParam, lParam);
}

LRESULT DialogWindow::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProcW(m_window, message, wParam, lParam);
}

LRESULT DialogWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const LRESULT created = defaultHandling(message, wParam, lParam);
        if (created == -1)
            return -1;
        hooks().onCreate();
        return created;
    }
    case WM_INITDIALOG:
        initialiseControls();
        // True lets the dialog manager focus the first tab stop; a hidden page waits for its
        // owner to show it.
        return hooks().onInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        if (handleCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY:
        if (handleNotify(*reinterpret_cast<const NMHDR*>(lParam)))
            return 0;
        break;
    case comboChoiceShown:
        hooks().onTextChanged(static_cast<int>(wParam));
        return 0;
    case WM_CLOSE:
        // Alt+F4 and the system menu's Close: the Cancel command decides.
        hooks().onCancel();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paintStruct;
        const HDC dc = BeginPaint(m_window, &paintStruct);
        paint(dc);
        EndPaint(m_window, &paintStruct);
        return 0;
    }
    case WM_PRINTCLIENT:
        if ((lParam & PRF_ERASEBKGND) != 0)
            defaultHandling(WM_ERASEBKGND, wParam, 0);
        paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        if (m_blackOnWhite)
            return colourBlackOnWhite(reinterpret_cast<HDC>(wParam));
        break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_BUTTON)
            return SendMessageW(item.hwndItem, reflectedDrawItem, 0, lParam);
        break;
    }
    case WM_SYSCOLORCHANGE:
        // Only top-level windows hear of it; the controls keep copies of system colours.
        for (HWND child = GetWindow(m_window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT))
            SendMessageW(child, WM_SYSCOLORCHANGE, wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        hooks().onLeftButtonDown(positionOf(lParam));
        break;
    case WM_MOUSEMOVE:
        hooks().onPointerMove(positionOf(lParam), (wParam & MK_LBUTTON) != 0);
        break;
    case WM_LBUTTONUP:
        hooks().onLeftButtonUp(positionOf(lParam));
        break;
    case WM_DPICHANGED: {
        const LRESULT result = defaultHandling(message, wParam, lParam);
        m_shape.followDpiChange(m_window, LOWORD(wParam));
        return result;
    }
    case WM_NCDESTROY: {
        const LRESULT result = defaultHandling(message, wParam, lParam);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_window = nullptr;
        m_controlsInOrder.clear();
        return result;
    }
    default:
        break;
    }
    return defaultHandling(message, wParam, lParam);
}

bool DialogWindow::handleCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    switch (HIWORD(wParam)) {
    case BN_CLICKED:
        hooks().onCommand(id);
        return true;
    case CBN_EDITCHANGE:
        dropSelectionKeepingText(reinterpret_cast<HWND>(lParam));
        hooks().onTextChanged(id);
        return true;
    case CBN_SELCHANGE:
        PostMessageW(m_window, comboChoiceShown, static_cast<WPARAM>(id), 0);
        return true;
    default:
        return false;
    }
}

bool DialogWindow::handleNotify(const NMHDR& header) {
    const int id = static_cast<int>(header.idFrom);
    switch (header.code) {
    case TCN_SELCHANGING:
        hooks().onTabSelectionChanging(id);
        // FALSE lets the selection change: the answer is the handler's result, 0.
        return true;
    case TCN_SELCHANGE:
        hooks().onTabSelectionChanged(id);
        return true;
    default:
        return false;
    }
}

void DialogWindow::initialiseControls() {
    // The dialog manager made the controls in creation order, each below the one before.
    for (HWND child = GetWindow(m_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        m_controlsInOrder.push_back(child);
    const std::vector<const ControlTemplate*> controls = creationOrder(dialogTemplate());
    for (std::size_t i = 0; i < controls.size() && i < m_controlsInOrder.size(); ++i) {
        if (growsToOneLine(*controls[i]))
            fitToText(m_controlsInOrder[i]);
    }
}

void DialogWindow::paint(HDC dc) {
    NativePainter native{dc};
    Painter painter(native);
    // Whatever the dialog leaves unpainted keeps the background the dialog manager erased.
    hooks().onPaint(painter);
}

LRESULT DialogWindow::colourBlackOnWhite(HDC dc) {
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

} // namespace platform
