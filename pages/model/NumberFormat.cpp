#include "pages/model/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pages/model/DecimalDigits.h"

namespace model {
namespace {

// The 17 significant digits of glibc's "%.16e", before the cut at the wanted decimals.
constexpr int firstStageDigits = 17;

std::string nonFinite(double value) {
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

char digitAt(const decimal::Digits& digits, long long index) {
    return index >= 0 && index < digits.count ? digits.digit[index] : '0';
}

void appendFixed(std::string& text, const decimal::Digits& digits, int decimals) {
    if (digits.isZero() || digits.exponent < 0) {
        text += '0';
    } else {
        for (int index = 0; index <= digits.exponent; ++index)
            text += digitAt(digits, index);
    }
    if (decimals == 0)
        return;
    text += '.';
    for (int place = 1; place <= decimals; ++place)
        text += digits.isZero() ? '0'
                                : digitAt(digits, static_cast<long long>(digits.exponent) + place);
}

void appendExponentForm(std::string& text, const decimal::Digits& digits) {
    text += digits.digit[0];
    if (digits.count > 1) {
        text += '.';
        text.append(digits.digit.data() + 1, static_cast<std::size_t>(digits.count - 1));
    }
    text += 'e';
    text += digits.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(digits.exponent);
    if (magnitude >= 100)
        text += static_cast<char>('0' + magnitude / 100);
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
}

} // namespace

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::max(decimals, 0);
    decimal::Digits digits = decimal::exactDigits(value);
    decimal::roundToSignificant(digits, firstStageDigits);
    decimal::roundHalfUpAtDecimals(digits, decimals);
    std::string text;
    if (std::signbit(value))
        text += '-';
    appendFixed(text, digits, decimals);
    return text;
}

std::string formatSignificant(double value, int digits) {
    if (!std::isfinite(value))
        return nonFinite(value);
    digits = std::max(digits, 1);
    decimal::Digits rounded = decimal::exactDigits(value);
    decimal::roundToSignificant(rounded, digits);
    std::string text;
    if (std::signbit(value))
        text += '-';
    if (rounded.exponent < -4 || rounded.exponent >= digits) {
        appendExponentForm(text, rounded);
    } else {
        appendFixed(text, rounded, std::max(rounded.count - 1 - rounded.exponent, 0));
    }
    return text;
}

} // namespace model
