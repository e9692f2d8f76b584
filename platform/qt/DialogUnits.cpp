/*
 * Measures a template font with Qt, giving the base scale the summed advance of 52 letters and the
 * line height, then converts rectangles from dialog units to pixels.
 */
#include "platform/qt/DialogUnits.h"

#include <QFontMetrics>

namespace platform {

namespace {

int alphabetWidth(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
}

} // namespace

DialogUnits::DialogUnits(const QFont& templateFont)
    : DialogUnitScale(alphabetWidth(templateFont), QFontMetrics(templateFont).height()) {}

QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
    return {toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height)};
}

} // namespace platform
