#pragma once

#include <memory>

#include "platform/Control.h"
#include "platform/DialogHooks.h"
#include "platform/DialogTemplate.h"
#include "platform/Geometry.h"

namespace platform {

// The binding's window of a dialog (platform/DialogHost.h).
class DialogHost;

// A dialog built from a template. The object exists before its window does: the controls are
// made, and the dialog initialised once, when its window is created. Its window reports to it
// through the hooks, which the pages override.
class Dialog : public DialogHooks {
public:
    enum Result { Cancel = 2 };

    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Creates the window and runs the initialisation: without a parent a top-level window,
    // else a child of `parent`, hidden until its owner shows it.
    void create(Control parent = Control());
    bool created() const;
    // Creates the window as a top-level one if it does not exist yet and shows it centred on
    // the primary screen.
    void showCentred();
    // Shows the window as showCentred does and runs until endDialog; answers endDialog's result.
    int doModal();
    // Hides the window and ends a modal run with `result`.
    void endDialog(int result);

    // The focus to the first enabled tab stop, or to the dialog itself when it has none.
    void takeFocus();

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

protected:
    // What a dialog does unless a page says otherwise: nothing, but that Cancel ends the run
    // and onInitDialog asks for the focus on the first tab stop.
    void onCreate() override;
    bool onInitDialog() override;
    bool preTranslateKeyDown(Key key) override;
    void onCancel() override;
    void onCommand(int controlId) override;
    void onTextChanged(int controlId) override;
    void onTabSelectionChanging(int controlId) override;
    void onTabSelectionChanged(int controlId) override;
    bool onPaint(Painter& painter) override;
    void onLeftButtonDown(PointerPosition position) override;
    void onPointerMove(PointerPosition position, bool leftButtonHeld) override;
    void onLeftButtonUp(PointerPosition position) override;

private:
    const DialogTemplate& m_template;
    std::unique_ptr<DialogHost> m_host;
};

} // namespace platform
