#pragma once

#include <memory>

#include "platform/Control.h"
#include "platform/DialogHooks.h"
#include "platform/DialogTemplate.h"
#include "platform/Geometry.h"

namespace platform {

// A dialog's window on one toolkit. Each binding derives its own, makes one for every dialog
// (makeDialogHost) and turns its toolkit's events into the dialog's hooks; what every toolkit
// does alike, Dialog does over these few operations.
class DialogHost {
public:
    DialogHost(DialogHooks& hooks, const DialogTemplate& dialogTemplate)
        : m_hooks(hooks), m_template(dialogTemplate) {}
    virtual ~DialogHost() = default;
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    const DialogTemplate& dialogTemplate() const { return m_template; }
    // The focus to the first enabled tab stop, or to the window itself when it has none.
    void takeFocus();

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
    DialogHooks& hooks() const { return m_hooks; }

private:
    DialogHooks& m_hooks;
    const DialogTemplate& m_template;
};

// The binding's host of a dialog made from `dialogTemplate`, which reports to `hooks`.
std::unique_ptr<DialogHost> makeDialogHost(DialogHooks& hooks,
                                           const DialogTemplate& dialogTemplate);

// Runs until the host's endModal and answers its result. Called directly, not through the
// host's table: in the browser the wait suspends the program, which only direct calls allow.
int waitForEnd(DialogHost& host);

} // namespace platform
