#include "platform/DialogUnitScale.h"

namespace platform {

namespace {

// Multiplies and divides with rounding half away from zero, as the dialog manager does.
int mulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

} // namespace

DialogUnitScale::DialogUnitScale(int alphabetWidth, int characterHeight)
    : m_baseX((alphabetWidth / 26 + 1) / 2), m_baseY(characterHeight) {}

int DialogUnitScale::toPixelsX(int units) const {
    return mulDiv(units, m_baseX, 4);
}

int DialogUnitScale::toPixelsY(int units) const {
    return mulDiv(units, m_baseY, 8);
}

} // namespace platform
