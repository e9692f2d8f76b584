/*
 * Picks the first focus in template order, judging by the template's styles, not a control's state
 * at run time.
 */
#include "platform/DialogHost.h"

namespace platform {

void DialogHost::takeFocus() {
    for (const ControlTemplate& control : m_template.controls) {
        if (has(control.styles, style::tabStop) && !has(control.styles, style::disabled)) {
            focusAsByTab(this->control(control.id));
            return;
        }
    }
    focusWindow();
}

} // namespace platform
