/*
 * Derives a template font's dialog units from the page's face: the width of the 52 letters set in
 * a row and the height of the character cell.
 */
#include "platform/web/DialogUnits.h"

#include "platform/web/FaceMetrics.h"

namespace platform {

namespace {

DialogUnitScale scaleOf(const FontData& font) {
    return {textWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", font.pixelSize),
            cellHeight(font)};
}

} // namespace

DialogUnits::DialogUnits(const FontData& templateFont) : DialogUnitScale(scaleOf(templateFont)) {}

int cellHeight(const FontData& font) {
    return faceAscent(font.pixelSize) + faceDescent(font.pixelSize);
}

} // namespace platform
