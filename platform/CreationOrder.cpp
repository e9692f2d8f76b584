/*
 * Orders a template's controls for creation by moving each caption to just before the control
 * whose id it names. The result points into the template's own control array, so that array must
 * outlive it.
 */
#include "platform/CreationOrder.h"

#include <algorithm>

namespace platform {

bool isCaptionOf(const ControlTemplate& label, const ControlTemplate& control) {
    // Buddy 0 means no caption and id -1 an unaddressed control, so neither can form a pair.
    return label.buddyId != 0 && control.id != -1 && label.buddyId == control.id;
}

namespace {

bool namesAControlOf(const ControlTemplate& label, std::span<const ControlTemplate> controls) {
    return std::any_of(controls.begin(), controls.end(),
                       [&](const ControlTemplate& control) { return isCaptionOf(label, control); });
}

} // namespace

std::vector<const ControlTemplate*> creationOrder(const DialogTemplate& dialogTemplate) {
    const std::span<const ControlTemplate> controls = dialogTemplate.controls;
    std::vector<const ControlTemplate*> order;
    order.reserve(controls.size());
    for (const ControlTemplate& control : controls) {
        // A caption is skipped at its own place because its control's turn adds it.
        if (namesAControlOf(control, controls))
            continue;
        for (const ControlTemplate& label : controls) {
            if (isCaptionOf(label, control))
                order.push_back(&label);
        }
        order.push_back(&control);
    }
    return order;
}

} // namespace platform
