#pragma once

#include "platform/Geometry.h"
#include "platform/web/Fonts.h"

namespace platform {

// Dialog units as the dialog manager defines them, measured in the page's face: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an eighth of its
// character height.
class DialogUnits {
public:
    explicit DialogUnits(const FontData& templateFont);

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;

private:
    int m_baseX;
    int m_baseY;
};

// The face's character cell (ascent + descent) at a size and weight, in whole pixels.
int cellHeight(const FontData& font);

} // namespace platform
