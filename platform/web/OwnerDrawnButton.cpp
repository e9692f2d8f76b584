#include "platform/OwnerDrawnButton.h"

#include "platform/Dialog.h"
#include "platform/Painter.h"
#include "platform/web/Boundary.h"
#include "platform/web/Native.h"
#include "platform/web/NativePainter.h"

namespace platform {

namespace page = web::page;

// Draws the button for its owner on a surface over whatever its parent painted beneath it, and
// tells the owner when the pointer comes and goes and when the focus leaves.
class ButtonHook final : private web::ButtonEvents {
public:
    ButtonHook(OwnerDrawnButton& owner, Control button)
        : m_owner(owner), m_native(nativeOf(button)), m_button(m_native.element) {
        page::ownerDraw(m_button,
                        reinterpret_cast<std::uintptr_t>(static_cast<web::ButtonEvents*>(this)));
    }
    ~ButtonHook() { page::releaseOwnerDraw(m_button); }
    ButtonHook(const ButtonHook&) = delete;
    ButtonHook& operator=(const ButtonHook&) = delete;

    void paintSoon() { page::paintButtonSoon(m_button); }

    void setToolTip(std::string_view text) { page::attachTooltip(m_button, text); }

private:
    void paint() override {
        const std::vector<int> state = page::buttonState(m_button);
        // As placed: its size needs no layout of the page.
        const Size size = m_native.placed;
        NativePainter native{page::surfaceRatio(m_button), std::nullopt, nullptr, {}};
        Painter painter(native);
        m_owner.draw(painter, {Rect::at({0, 0}, size), state[0] != 0, state[1] != 0});
        page::paint(m_button, size.width, size.height, native.ratio, native.commands);
    }
    void pointerEnter(bool buttonHeld) override { m_owner.onPointerEnter(buttonHeld); }
    void pointerLeave() override { m_owner.onPointerLeave(); }
    void focusLost() override { m_owner.onFocusLost(); }

    OwnerDrawnButton& m_owner;
    const NativeControl& m_native;
    web::Element m_button;
};

OwnerDrawnButton::OwnerDrawnButton() = default;

OwnerDrawnButton::~OwnerDrawnButton() = default;

void OwnerDrawnButton::subclass(Dialog& dialog, int controlId) {
    m_control = dialog.control(controlId);
    m_hook = std::make_unique<ButtonHook>(*this, m_control);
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
