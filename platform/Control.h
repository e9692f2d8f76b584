#pragma once

#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace platform {

class Font;
class Icon;

// The binding's own control: a widget on one toolkit, a window handle on another. Only the
// binding looks inside.
struct NativeControl;

// A control of a dialog, or a dialog's own window, by handle: copying it copies the handle, and
// the control lives as long as the dialog that made it.
class Control {
public:
    Control() = default;
    explicit Control(NativeControl* native) : m_native(native) {}

    NativeControl* native() const { return m_native; }
    explicit operator bool() const { return m_native != nullptr; }
    friend bool operator==(Control, Control) = default;

    // UTF-8; a combo box's text is its edit field's.
    std::string text() const;
    void setText(std::string_view text);

    void setFont(const Font& font);
    void setIcon(const Icon& icon);

    void setFocus();
    // Selects the whole text of an edit field.
    void selectAll();

    void hide();
    // Moves and sizes the control within its parent, in pixels, and shows it.
    void placeAndShow(Rect rectInParent);
    // The client area: (0, 0) and the size.
    Rect clientRect() const;

private:
    NativeControl* m_native = nullptr;
};

} // namespace platform
