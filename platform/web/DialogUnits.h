#pragma once

#include "platform/DialogUnitScale.h"
#include "platform/Geometry.h"
#include "platform/web/Fonts.h"

namespace platform {

// Dialog units of a template font, measured in the page's face.
class DialogUnits : public DialogUnitScale {
public:
    explicit DialogUnits(const FontData& templateFont);
};

// The face's character cell (ascent + descent) at a size and weight, in whole pixels.
int cellHeight(const FontData& font);

} // namespace platform
