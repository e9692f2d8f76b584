#pragma once

#include <memory>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/web/Boundary.h"
#include "platform/web/Native.h"

namespace platform {

class DialogElements;
class DialogUnits;
struct FontData;

// A dialog's controls as the page makes them: one description for the whole template, placed
// in dialog units of the page's face, and the program's side of each control.
struct DialogControls {
    std::vector<web::ControlDescription> descriptions;
    std::vector<std::unique_ptr<NativeControl>> natives;
};

DialogControls describeControls(const DialogTemplate& dialogTemplate, const DialogUnits& units,
                                const FontData& font, DialogElements& host, Layout layout);

// Where the control stands in the layout: its compact place, where the layout is compact and
// names it, else the template's.
Rect placeIn(const NativeControl& control, const DialogTemplate& dialogTemplate, Layout layout);

} // namespace platform
