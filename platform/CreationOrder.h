#pragma once

#include <vector>

#include "platform/DialogTemplate.h"

namespace platform {

// The order in which a binding creates a template's controls, which is the order keyboards and
// screen readers meet them: the template's own, except that each caption label comes right
// before the control it names, where a screen reader that names a box by the text before it
// looks. Labels take no focus, so the order among tab stops stays the template's.
std::vector<const ControlTemplate*> creationOrder(const DialogTemplate& dialogTemplate);

// Whether `label` is the caption that names `control`, its buddy.
bool isCaptionOf(const ControlTemplate& label, const ControlTemplate& control);

} // namespace platform
