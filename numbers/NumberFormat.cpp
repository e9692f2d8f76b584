#include "numbers/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "numbers/DecimalDigits.h"

namespace numbers {
namespace {

// The 17 significant digits of glibc's "%.16e", before the cut at the wanted decimals.
constexpr int firstStageDigits = 17;

// Below 16^-(decimals + 1), a fifth of half a unit of the last decimal, not even the first
// stage's rounding reaches that half: every digit is 0. This spares tiny values their long
// exact expansion.
bool roundsToZero(double value, int decimals) {
    return std::fabs(value) < std::ldexp(1.0, -4 * std::min(decimals + 1, 300));
}

std::string nonFinite(double value) {
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

// Appends the digits of places [first, last), the leading digit being place 0, with a zero
// for each place that has no digit.
void appendPlaces(std::string& text, const decimal::Digits& digits, long long first,
                  long long last) {
    const long long places = last - first;
    const long long zerosBefore = std::clamp(-first, 0LL, places);
    const long long from = first + zerosBefore;
    const long long taken = std::clamp(digits.count - from, 0LL, last - from);
    text.append(static_cast<std::size_t>(zerosBefore), '0');
    if (taken > 0)
        text.append(digits.digit.data() + from, static_cast<std::size_t>(taken));
    text.append(static_cast<std::size_t>(places - zerosBefore - taken), '0');
}

void appendFixed(std::string& text, const decimal::Digits& digits, int decimals) {
    const long long units = digits.exponent;
    if (units < 0)
        text += '0';
    else
        appendPlaces(text, digits, 0, units + 1);
    if (decimals == 0)
        return;
    text += '.';
    appendPlaces(text, digits, units + 1, units + 1 + decimals);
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
    decimal::Digits digits = roundsToZero(value, decimals)
                                 ? decimal::Digits{}
                                 : decimal::roundedDigits(value, firstStageDigits);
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
    const decimal::Digits rounded = decimal::roundedDigits(value, digits);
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

} // namespace numbers
