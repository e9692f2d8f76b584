#pragma once

#include <vector>

#include <windows.h>

#include "platform/Dialog.h"
#include "platform/win32/RoundRectShape.h"

namespace platform {

// The window of a dialog: a dialog of the platform's dialog manager, built from the template in
// memory, in a window class of the program's own whose procedure hands the dialog its hooks.
class DialogHost {
public:
    explicit DialogHost(Dialog& dialog);
    ~DialogHost();
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    // Creates the window and its controls (no parent: a top-level window) and runs the
    // initialisation.
    void create(HWND parent);
    int runModal();
    void endModal(int result);
    void takeFocus();
    void colourControlsBlackOnWhite();
    void setRoundRectRegion(Rect rect, Size ellipse) { m_shape.set(m_window, rect, ellipse); }

    HWND window() const { return m_window; }

    // The host of one of the program's dialog windows; null for any other window.
    static DialogHost* of(HWND window);

    // The dialog's key filter, then the dialog manager's keyboard handling; true when either
    // took the message.
    bool preTranslate(MSG& message);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    bool onCommand(WPARAM wParam, LPARAM lParam);
    bool onNotify(const NMHDR& header);
    void initialiseControls();
    void paint(HDC dc);
    LRESULT colourBlackOnWhite(HDC dc);

    Dialog& m_dialog;
    HWND m_window = nullptr;
    std::vector<HWND> m_controlsInOrder;
    RoundRectShape m_shape;
    bool m_blackOnWhite = false;
    bool m_modalRunning = false;
    int m_modalResult = 0;
};

} // namespace platform
