#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/DialogHost.h"
#include "platform/web/Boundary.h"
#include "platform/web/Native.h"

namespace platform {

class DialogUnits;
struct FontData;

// The elements of a dialog: a container holding a surface it paints on and the template's
// controls, placed in dialog units of the page's face. It hands the dialog the page's events.
class DialogElements final : public DialogHost, private web::DialogEvents {
public:
    DialogElements(DialogHooks& hooks, const DialogTemplate& dialogTemplate);
    ~DialogElements() override;

    // In `parent`'s frame or, with none, as a top-level window.
    void createWindow(Control parent) override;
    bool created() const override { return m_created; }
    void showCentred() override;
    void endModal(int result) override;
    // How the page names the dialog when it reports its events.
    std::uintptr_t eventsHandle() {
        return reinterpret_cast<std::uintptr_t>(static_cast<web::DialogEvents*>(this));
    }

    Control control(int id) const override;
    Control windowControl() const override;
    void focusAsByTab(Control control) override;
    void focusWindow() override;

    // A window in a page is never minimised.
    bool isMinimised() const override { return false; }
    // The page's units are CSS pixels; the painting scales them to the device.
    int scaled(int length) const override { return length; }
    void setColourKey(Colour key) override { m_colourKey = key; }
    void setRoundRectRegion(Rect rect, Size ellipse) override;
    void colourControlsBlackOnWhite() override;
    void capturePointer() override;
    void releasePointer() override;
    // The program places its own windows in the page.
    bool startSystemMove() override { return false; }
    void moveWindow(Rect screenRect) override;

    Size size() const { return m_size; }
    void placeAndShow(Rect rectInParent);
    Layout layout() const { return m_layout; }

private:
    bool keyDown(web::Key key) override;
    void pointerDown(int x, int y, int screenX, int screenY) override;
    void pointerMove(int x, int y, int screenX, int screenY, bool buttonHeld) override;
    void pointerUp(int x, int y, int screenX, int screenY) override;
    void command(int id) override;
    void textChanged(int id) override;
    void tabChanging(int id) override;
    void tabChanged(int id) override;
    void repaint() override;
    void closeRequest() override;
    void viewportResized(int width, int height) override;
    void make() override;

    // Makes the elements and runs the initialisation.
    void build();
    // A page waiting to be made is made now, with those asked for before it: the program is
    // about to use it.
    void makeNow() const;
    // Takes a page waiting to be made off the list: it will not be made.
    void forgetWaiting();

    Layout wantedLayout() const;
    // The dialog's size in a layout.
    Size sizeIn(Layout layout) const;
    // Moves every control, the window or page itself and its tabs to the layout's places.
    void applyLayout(Layout layout);
    // A page's place in its tab control in the layout: the place the dialog gave a page there
    // last, else this one's moved with the control's edges.
    Rect pagePlaceIn(Layout layout) const;

    struct Region {
        Rect rect;
        Size ellipse;
    };

    NativeControl* nativeControl(int id) const;
    // Asks for a paint in the page's next frame.
    void invalidate();
    void paint();

    // Mutable: a control handle given out by a const query may be acted on.
    mutable NativeControl m_window;
    std::vector<std::unique_ptr<NativeControl>> m_controls;
    Size m_size;
    Layout m_layout = Layout::Desktop;
    // A page's place in its tab control, and the tab control.
    Rect m_pagePlace;
    NativeControl* m_parent = nullptr;
    bool m_created = false;
    // A page made when the page is idle, not yet made.
    bool m_waiting = false;
    std::optional<Colour> m_colourKey;
    std::optional<Region> m_region;
};

} // namespace platform
