#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Font.h"

namespace platform {

// Every text is drawn in the face the page carries; a font is its size and weight.
struct FontData {
    int pixelSize = 0;
    int weight = 400;
};

// A template's font: its point size taken at 96 dots per inch, as the dialog manager does.
FontData templateFont(const FontTemplate& font);

} // namespace platform
