#pragma once

#include "platform/Control.h"

namespace platform {

// An editable drop-down list with the selection rules of a dialog combo box: items stay in the
// order they were inserted, and a typed or written text leaves no selection while the text
// stays as it is, even when it equals one of the items.
class ComboBox : public Control {
public:
    static constexpr int noSelection = -1;

    using Control::Control;
    explicit ComboBox(Control control) : Control(control) {}

    void insertAt(int index, std::string_view text);
    int count() const;
    std::string itemText(int index) const;
    // An index out of range clears the selection.
    void setSelection(int index);
    int selection() const;
    // Clears the selection, then sets the text.
    void setTextWithoutSelection(std::string_view text);
};

} // namespace platform
