#pragma once

#include <emscripten/val.h>
#include <memory>

#include "platform/DialogTemplate.h"
#include "platform/web/Native.h"

namespace platform {

class Dialog;
class DialogElements;
class DialogUnits;
struct FontData;

// Tells the page's scripts which program object an element belongs to.
void mark(NativeControl& native);

// The elements of one template control in its dialog's `container`, placed in dialog units;
// `host` hears their events.
std::unique_ptr<NativeControl> makeControlElements(const ControlTemplate& control,
                                                   const DialogUnits& units, const FontData& font,
                                                   const emscripten::val& container,
                                                   DialogElements* host, Dialog& dialog);

} // namespace platform
