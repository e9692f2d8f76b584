#include "platform/Font.h"

#include "platform/FontSizes.h"
#include "platform/web/DialogUnits.h"
#include "platform/web/Fonts.h"
#include "platform/web/Native.h"

namespace platform {

FontData templateFont(const FontTemplate& font) {
    return {pointsToPixels(font.pointSize), font.weight > 0 ? font.weight : 400};
}

// The largest size whose character cell fits the page font's height; every page font is the
// same, so it is measured once.
Font pageFont(const Control&) {
    static const int pixelSize =
        largestSizeWithCell(pageFontCellHeight, pageFontCellHeight, [](int size) {
            return cellHeight({size, pageFontWeight});
        });
    return Font(std::make_shared<const FontData>(FontData{pixelSize, pageFontWeight}));
}

} // namespace platform
