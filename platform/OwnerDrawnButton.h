#pragma once

#include <memory>
#include <string_view>

#include "platform/Control.h"

namespace platform {

class Dialog;
class Painter;
class ButtonHook;

// A push button that its owner draws. It takes over a button that a dialog template made; the
// button keeps its id, its place and its click, which reaches the dialog as before.
class OwnerDrawnButton {
public:
    OwnerDrawnButton();
    virtual ~OwnerDrawnButton();
    OwnerDrawnButton(const OwnerDrawnButton&) = delete;
    OwnerDrawnButton& operator=(const OwnerDrawnButton&) = delete;

    void subclass(Dialog& dialog, int controlId);
    void setToolTip(std::string_view text);
    void redraw();

protected:
    struct State {
        Rect rect;
        bool pressed = false;
        bool focused = false;
    };

    virtual void draw(Painter& painter, const State& state) = 0;
    virtual void onPointerEnter(bool /*leftButtonHeld*/) {}
    virtual void onPointerLeave() {}
    virtual void onFocusLost() {}

private:
    friend class ButtonHook;

    Control m_control;
    std::unique_ptr<ButtonHook> m_hook;
};

} // namespace platform
