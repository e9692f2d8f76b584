#pragma once

#include "platform/Geometry.h"
#include "platform/Keys.h"

namespace platform {

class Painter;

// What a dialog's window tells the dialog: its making, its controls' commands, keys, painting
// and the pointer on its own surface. The window knows the dialog only through these.
class DialogHooks {
public:
    virtual ~DialogHooks() = default;

    // Before the controls exist.
    virtual void onCreate() = 0;
    // Once the controls exist; true asks for the focus on the first tab stop.
    virtual bool onInitDialog() = 0;
    // Sees every key press of the dialog and its controls before they do; true consumes it.
    virtual bool preTranslateKeyDown(Key key) = 0;
    // The Cancel command, also what a request to close the window gives.
    virtual void onCancel() = 0;
    // A push button was clicked.
    virtual void onCommand(int controlId) = 0;
    // The user changed a combo box's text: typed, pasted, cut, or chose an item of its list.
    // The box shows the new text by then.
    virtual void onTextChanged(int controlId) = 0;
    virtual void onTabSelectionChanging(int controlId) = 0;
    virtual void onTabSelectionChanged(int controlId) = 0;
    // Answers false to leave the painting to the platform.
    virtual bool onPaint(Painter& painter) = 0;
    // Pointer input on the dialog's own surface.
    virtual void onLeftButtonDown(PointerPosition position) = 0;
    virtual void onPointerMove(PointerPosition position, bool leftButtonHeld) = 0;
    virtual void onLeftButtonUp(PointerPosition position) = 0;
};

} // namespace platform
