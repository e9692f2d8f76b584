#pragma once

#include <emscripten/val.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Dialog.h"
#include "platform/web/Native.h"

namespace platform {

class DialogUnits;
struct FontData;

// The elements of a dialog: a container holding a canvas it paints on and the template's
// controls, placed in dialog units of the page's face. It hands the dialog its hooks' events.
class DialogHost {
public:
    explicit DialogHost(Dialog& dialog);
    ~DialogHost();
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    // Creates the container and its controls, in `parent`'s frame or, with none, as a
    // top-level window, and runs the initialisation.
    void create(NativeControl* parent);
    // Shows the window centred in the page and waits until endModal.
    int runModal();
    // Shows the window centred in the page and returns; `ended` hears endModal's result.
    void startModal(std::function<void(int)> ended);
    void endModal(int result);
    void takeFocus();

    NativeControl* control(int id);
    NativeControl& window() { return m_window; }
    Size size() const { return m_size; }
    void placeAndShow(Rect rectInParent);

    void setColourKey(Colour key) { m_colourKey = key; }
    void setRoundRectRegion(Rect rect, Size ellipse);
    void colourControlsBlackOnWhite();
    void capturePointer();
    void releasePointer();
    void moveWindow(Point topLeft);

    // An event of the container's elements, from the page's scripts.
    int handle(int code, int a, int b, int c, int d, int e);

private:
    struct Region {
        Rect rect;
        Size ellipse;
    };

    void makeControl(const ControlTemplate& control, const DialogUnits& units,
                     const FontData& font);
    void show();
    // Asks for a paint in the page's next frame.
    void invalidate();
    void paint();

    Dialog& m_dialog;
    NativeControl m_window;
    std::vector<std::unique_ptr<NativeControl>> m_controls;
    std::vector<NativeControl*> m_tabStops;
    Size m_size;
    bool m_created = false;
    std::optional<Colour> m_colourKey;
    std::optional<Region> m_region;
    std::function<void(int)> m_ended;
};

} // namespace platform
