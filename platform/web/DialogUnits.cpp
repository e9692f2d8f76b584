#include "platform/web/DialogUnits.h"

#include "platform/web/Ui.h"

namespace platform {

namespace {

struct Measured {
    int alphabetWidth;
    int ascent;
    int descent;
};

Measured measure(const FontData& font) {
    const emscripten::val metrics =
        web::ui().call<emscripten::val>("measureFont", font.pixelSize, font.weight);
    return {metrics[0].as<int>(), metrics[1].as<int>(), metrics[2].as<int>()};
}

// Multiplies and divides with rounding half away from zero, as the dialog manager does.
int mulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

} // namespace

DialogUnits::DialogUnits(const FontData& templateFont) {
    const Measured metrics = measure(templateFont);
    m_baseX = (metrics.alphabetWidth / 26 + 1) / 2;
    m_baseY = metrics.ascent + metrics.descent;
}

int DialogUnits::toPixelsX(int units) const {
    return mulDiv(units, m_baseX, 4);
}

int DialogUnits::toPixelsY(int units) const {
    return mulDiv(units, m_baseY, 8);
}

int cellHeight(const FontData& font) {
    const Measured metrics = measure(font);
    return metrics.ascent + metrics.descent;
}

} // namespace platform
