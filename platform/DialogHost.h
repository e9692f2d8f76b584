#pragma once

#include <memory>

#include "platform/Control.h"
#include "platform/Dialog.h"
#include "platform/Geometry.h"
#include "platform/Keys.h"

namespace platform {

class Painter;

// A dialog's window on one toolkit. Each binding derives its own, makes one for every dialog
// (makeDialogHost) and turns its toolkit's events into the dialog's hooks through the calls at
// the end; what every toolkit does alike, Dialog does over these few operations.
class DialogHost {
public:
    explicit DialogHost(Dialog& dialog) : m_dialog(dialog) {}
    virtual ~DialogHost() = default;
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    Dialog& dialog() const { return m_dialog; }

    // Creates the window and its controls, a top-level window when `parent` is none, and runs
    // the initialisation.
    virtual void createWindow(Control parent) = 0;
    virtual bool created() const = 0;
    // Centres the top-level window on the primary screen's work area and shows it.
    virtual void showCentred() = 0;
    // Hides the window and ends the wait with `result`.
    virtual void endModal(int result) = 0;

    virtual Control control(int id) const = 0;
    virtual Control windowControl() const = 0;
    // The focus as the Tab key moves it: an edit field's text comes selected.
    virtual void focusAsByTab(Control control) = 0;
    virtual void focusWindow() = 0;

    virtual bool isMinimised() const = 0;
    virtual int scaled(int length) const = 0;
    virtual void setColourKey(Colour key) = 0;
    virtual void setRoundRectRegion(Rect rect, Size ellipse) = 0;
    virtual void colourControlsBlackOnWhite() = 0;
    virtual void capturePointer() = 0;
    virtual void releasePointer() = 0;
    virtual bool startSystemMove() = 0;
    virtual void moveWindow(Rect screenRect) = 0;

protected:
    const DialogTemplate& dialogTemplate() const { return m_dialog.dialogTemplate(); }

    void onCreate() { m_dialog.onCreate(); }
    bool onInitDialog() { return m_dialog.onInitDialog(); }
    bool preTranslateKeyDown(Key key) { return m_dialog.preTranslateKeyDown(key); }
    void onCancel() { m_dialog.onCancel(); }
    void onCommand(int controlId) { m_dialog.onCommand(controlId); }
    void onTabSelectionChanging(int controlId) { m_dialog.onTabSelectionChanging(controlId); }
    void onTabSelectionChanged(int controlId) { m_dialog.onTabSelectionChanged(controlId); }
    bool onPaint(Painter& painter) { return m_dialog.onPaint(painter); }
    void onLeftButtonDown(PointerPosition position) { m_dialog.onLeftButtonDown(position); }
    void onPointerMove(PointerPosition position, bool leftButtonHeld) {
        m_dialog.onPointerMove(position, leftButtonHeld);
    }
    void onLeftButtonUp(PointerPosition position) { m_dialog.onLeftButtonUp(position); }

private:
    Dialog& m_dialog;
};

// The binding's host of `dialog`.
std::unique_ptr<DialogHost> makeDialogHost(Dialog& dialog);

// Runs until the host's endModal and answers its result. Called directly, not through the
// host's table: in the browser the wait suspends the program, which only direct calls allow.
int waitForEnd(DialogHost& host);

} // namespace platform
