#pragma once

#include <string_view>

#include "platform/Control.h"

namespace platform {

// A tab strip over a framed pane. The pages are the caller's own, placed by the caller; the
// control tells its dialog as the selection leaves a tab and after it has arrived on another one
// (Dialog::onTabSelectionChanging, onTabSelectionChanged).
class TabControl : public Control {
public:
    using Control::Control;
    explicit TabControl(Control control) : Control(control) {}

    // The first item inserted becomes the selected one, without a notification.
    void insertItem(int index, std::string_view text);
    int currentIndex() const;
    // Selects the tab, as a program does before the user comes: no notification.
    void select(int index);
    // In the tab control's client coordinates.
    Rect itemRect(int index) const;
};

} // namespace platform
