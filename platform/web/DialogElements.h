#pragma once

#include <emscripten/val.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DialogHost.h"
#include "platform/web/Native.h"

namespace platform {

class DialogUnits;
struct FontData;

// The elements of a dialog: a container holding a canvas it paints on and the template's
// controls, placed in dialog units of the page's face. It hands the dialog its hooks' events.
class DialogElements final : public DialogHost {
public:
    explicit DialogElements(Dialog& dialog);
    ~DialogElements() override;

    // In `parent`'s frame or, with none, as a top-level window.
    void createWindow(Control parent) override;
    bool created() const override { return m_created; }
    void showCentred() override;
    void endModal(int result) override;
    // Shows the window centred in the page and returns; `ended` hears endModal's result.
    void startModal(std::function<void(int)> ended);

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

    // An event of the container's elements, from the page's scripts.
    int handle(int code, int a, int b, int c, int d, int e);

private:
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
    bool m_created = false;
    std::optional<Colour> m_colourKey;
    std::optional<Region> m_region;
    std::function<void(int)> m_ended;
};

} // namespace platform
