#pragma once

#include <vector>

#include <windows.h>

#include "platform/DialogHost.h"
#include "platform/win32/RoundRectShape.h"

namespace platform {

// The window of a dialog: a dialog of the platform's dialog manager, built from the template in
// memory, in a window class of the program's own whose procedure hands the dialog its hooks.
class DialogWindow final : public DialogHost {
public:
    DialogWindow(DialogHooks& hooks, const DialogTemplate& dialogTemplate)
        : DialogHost(hooks, dialogTemplate) {}
    ~DialogWindow() override;

    void createWindow(Control parent) override;
    bool created() const override { return m_window != nullptr; }
    void showCentred() override;
    int waitForEnd();
    void endModal(int result) override;

    Control control(int id) const override;
    Control windowControl() const override;
    void focusAsByTab(Control control) override;
    void focusWindow() override;

    bool isMinimised() const override;
    int scaled(int length) const override;
    void setColourKey(Colour key) override;
    void setRoundRectRegion(Rect rect, Size ellipse) override {
        m_shape.set(m_window, rect, ellipse);
    }
    void colourControlsBlackOnWhite() override;
    void capturePointer() override;
    void releasePointer() override;
    // The program places its own windows.
    bool startSystemMove() override { return false; }
    void moveWindow(Rect screenRect) override;

    HWND window() const { return m_window; }

    // The host of one of the program's dialog windows; null for any other window.
    static DialogWindow* of(HWND window);

    // The dialog's key filter, then the dialog manager's keyboard handling; true when either
    // took the message.
    bool preTranslate(MSG& message);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    bool handleCommand(WPARAM wParam, LPARAM lParam);
    bool handleNotify(const NMHDR& header);
    void initialiseControls();
    void paint(HDC dc);
    LRESULT colourBlackOnWhite(HDC dc);

    // The dialog whose window is being created: its procedure claims it at the first message
    // that carries the window.
    static DialogWindow* s_creating;

    HWND m_window = nullptr;
    std::vector<HWND> m_controlsInOrder;
    RoundRectShape m_shape;
    bool m_blackOnWhite = false;
    bool m_modalRunning = false;
    int m_modalResult = 0;
};

} // namespace platform
