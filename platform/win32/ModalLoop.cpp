/*
 * Runs a nested message loop for a modal dialog, offering key messages to the dialogs around the
 * focused window before dispatching them.
 */
#include "platform/win32/ModalLoop.h"

#include <windows.h>

#include "platform/win32/DialogWindow.h"

namespace platform {

namespace {

bool isKeyMessage(const MSG& message) {
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
}

bool preTranslate(MSG& message) {
    if (!isKeyMessage(message))
        return false;
    for (HWND window = message.hwnd; window; window = GetAncestor(window, GA_PARENT)) {
        DialogWindow* host = DialogWindow::of(window);
        if (host && host->preTranslate(message))
            return true;
        // The walk ends at the first window that is not a child, so a dialog's owner gets no say
        // over its keys.
        if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0)
            break;
    }
    return false;
}

} // namespace

void runModalLoop(const bool& running) {
    MSG message;
    // Checked again only after a message has been handled, so the flag should change from within a
    // message handler.
    while (running) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW returns -1 on failure, which a plain test for non-zero would take for a
        // message.
        if (got == -1)
            return;
        if (got == 0) {
            // Whoever asked the thread to quit asks the loop outside this one too.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (preTranslate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace platform
