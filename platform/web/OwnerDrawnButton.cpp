#include "platform/OwnerDrawnButton.h"

#include <emscripten.h>

#include "platform/Dialog.h"
#include "platform/Painter.h"
#include "platform/web/Native.h"
#include "platform/web/NativePainter.h"
#include "platform/web/Ui.h"

using emscripten::val;

namespace platform {

namespace {

// What the page's scripts report of the button, by their codes (page/base.js).
enum class ButtonEvent { Paint, PointerEnter, PointerLeave, FocusLost };

} // namespace

// Draws the button for its owner on a canvas over whatever its parent painted beneath it, and
// tells the owner when the pointer comes and goes and when the focus leaves.
class ButtonHook {
public:
    ButtonHook(OwnerDrawnButton& owner, val button) : m_owner(owner), m_button(std::move(button)) {
        web::ui().call<void>("ownerDraw", m_button, web::token(this));
    }
    ~ButtonHook() { web::ui().call<void>("releaseOwnerDraw", m_button); }
    ButtonHook(const ButtonHook&) = delete;
    ButtonHook& operator=(const ButtonHook&) = delete;

    void paintSoon() { web::ui().call<void>("paintButtonSoon", m_button); }

    void paint() {
        const val ui = web::ui();
        const val state = ui.call<val>("buttonState", m_button);
        const double ratio = ui.call<double>("prepareButtonSurface", m_button);
        NativePainter native{m_button["vcSurface"], ratio, std::nullopt, nullptr};
        Painter painter(native);
        m_owner.draw(painter, {{0, 0, state[0].as<int>(), state[1].as<int>()},
                               state[2].as<int>() != 0,
                               state[3].as<int>() != 0});
    }

    void setToolTip(std::string_view text) {
        web::ui().call<void>("attachTooltip", m_button, std::string(text));
    }

    void handle(int code, int argument) {
        switch (static_cast<ButtonEvent>(code)) {
        case ButtonEvent::Paint:
            paint();
            break;
        case ButtonEvent::PointerEnter:
            m_owner.onPointerEnter(argument != 0);
            break;
        case ButtonEvent::PointerLeave:
            m_owner.onPointerLeave();
            break;
        case ButtonEvent::FocusLost:
            m_owner.onFocusLost();
            break;
        }
    }

private:
    OwnerDrawnButton& m_owner;
    val m_button;
};

OwnerDrawnButton::OwnerDrawnButton() = default;

OwnerDrawnButton::~OwnerDrawnButton() = default;

void OwnerDrawnButton::subclass(Dialog& dialog, int controlId) {
    m_control = dialog.control(controlId);
    m_hook = std::make_unique<ButtonHook>(*this, nativeOf(m_control).element);
    redraw();
}

void OwnerDrawnButton::setToolTip(std::string_view text) {
    if (m_hook)
        m_hook->setToolTip(text);
}

void OwnerDrawnButton::redraw() {
    if (m_hook)
        m_hook->paintSoon();
}

} // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void velkcalc_button_event(platform::ButtonHook* hook, int code,
                                                           int argument) {
    hook->handle(code, argument);
}
