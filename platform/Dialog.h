#pragma once

#include <memory>

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"
#include "platform/Geometry.h"
#include "platform/Keys.h"

namespace platform {

class Painter;
// The binding's window of a dialog (platform/DialogHost.h).
class DialogHost;

// A dialog built from a template. The object exists before its window does: the controls are
// made, and the dialog initialised once, when its window is created.
class Dialog {
public:
    enum Result { Cancel = 2 };

    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Creates the window and runs the initialisation: without a parent a top-level window,
    // else a child of `parent`, hidden until its owner shows it.
    void create(Control parent = Control());
    // Creates the window as a top-level one if it does not exist yet, shows it centred on the
    // primary screen and runs until endDialog; answers endDialog's result.
    int doModal();
    // Hides the window and ends a modal run with `result`.
    void endDialog(int result);

    // The focus to the first enabled tab stop, or to the dialog itself when it has none.
    void takeFocus();
    // Write: members to fields. Read: fields to members; false when a field was refused.
    bool updateData(DataExchange::Direction direction);

    // No control: an invalid handle.
    Control control(int id) const;
    // The dialog's own window.
    Control window() const;
    bool isMinimised() const;
    // A length drawn at 96 dots per inch, in the coordinates this dialog paints in: where the
    // platform's coordinates are the screen's pixels, scaled to the window's resolution; where
    // the toolkit scales by itself, unchanged.
    int scaled(int length) const;

    // Every pixel the dialog paints exactly in `key` shows, and passes the pointer to, what lies
    // behind the window. Set once, before the window is shown.
    void setColourKey(Colour key);
    // Clips the window to the rounded rectangle of `rect`, given in its own coordinates.
    void setRoundRectRegion(Rect rect, Size ellipse);
    // Static texts and read-only fields black on white.
    void colourControlsBlackOnWhite();
    // Pointer moves and the release keep coming to this window, wherever the pointer goes.
    void capturePointer();
    void releasePointer();
    // Where the platform lets only its compositor place windows, hands it the move that the
    // pressed pointer starts and answers true; otherwise answers false.
    bool startSystemMove();
    // Moves the top-level window to `rect` on the screen.
    void moveWindow(Rect screenRect);

    const DialogTemplate& dialogTemplate() const { return m_template; }
    DialogHost& host() const { return *m_host; }

protected:
    // Before the controls exist.
    virtual void onCreate();
    // Runs the writing exchange; true asks for the focus on the first tab stop.
    virtual bool onInitDialog();
    virtual void doDataExchange(DataExchange& exchange);
    // Sees every key press of the dialog and its controls before they do; true consumes it.
    virtual bool preTranslateKeyDown(Key key);
    // The Cancel command, also what a request to close the window gives.
    virtual void onCancel();
    // A push button was clicked.
    virtual void onCommand(int controlId);
    virtual void onTabSelectionChanging(int controlId);
    virtual void onTabSelectionChanged(int controlId);
    // Answers false to leave the painting to the platform.
    virtual bool onPaint(Painter& painter);
    // Pointer input on the dialog's own surface.
    virtual void onLeftButtonDown(PointerPosition position);
    virtual void onPointerMove(PointerPosition position, bool leftButtonHeld);
    virtual void onLeftButtonUp(PointerPosition position);

private:
    friend class DialogHost;

    const DialogTemplate& m_template;
    std::unique_ptr<DialogHost> m_host;
};

} // namespace platform
