#include "pages/model/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace model {
namespace {

// The first stage keeps the 17 significant digits of "%.16e".
constexpr int firstStageDigits = 17;

std::string nonFinite(double value) {
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

// magnitude = d[0].d[1]d[2]... × 10^exponent, with no trailing zero digit; zero has no digits.
struct Digits {
    std::array<char, firstStageDigits> digit;
    int count = 0;
    int exponent = 0;
};

// The magnitude rounded to 17 significant digits, to nearest with ties to even. std::to_chars
// with a precision prints exactly what printf prints in the C locale, computed on the exact
// binary value by the standard library itself, not by the platform's C library.
Digits firstStage(double value) {
    std::array<char, 32> text;
    // d.dddddddddddddddde±xx
    const auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                   std::chars_format::scientific, firstStageDigits - 1)
                         .ptr;
    Digits digits;
    digits.digit[0] = text[0];
    std::copy(text.data() + 2, text.data() + 1 + firstStageDigits, digits.digit.data() + 1);
    digits.count = firstStageDigits;
    while (digits.count > 0 && digits.digit[digits.count - 1] == '0')
        --digits.count;
    const char* exponent = text.data() + firstStageDigits + 2;
    std::from_chars(exponent + 1, end, digits.exponent);
    if (*exponent == '-')
        digits.exponent = -digits.exponent;
    return digits;
}

// Keeps the digits of place 10^-decimals and above; the rest goes, and the last kept place goes
// up by one when the first dropped digit is 5 or more.
void roundHalfUpAtDecimals(Digits& digits, int decimals) {
    const long long keep = static_cast<long long>(digits.exponent) + decimals + 1;
    if (keep >= digits.count)
        return;
    if (keep < 0) {
        digits.count = 0;
        return;
    }
    digits.count = static_cast<int>(keep);
    if (digits.digit[digits.count] < '5') {
        while (digits.count > 0 && digits.digit[digits.count - 1] == '0')
            --digits.count;
        return;
    }
    while (digits.count > 0 && digits.digit[digits.count - 1] == '9')
        --digits.count;
    if (digits.count == 0) {
        digits.digit[0] = '1';
        digits.count = 1;
        ++digits.exponent;
        return;
    }
    ++digits.digit[digits.count - 1];
}

// Appends the digits of places [first, last), the leading digit being place 0, with a zero
// for each place that has no digit.
void appendPlaces(std::string& text, const Digits& digits, long long first, long long last) {
    const long long places = last - first;
    const long long zerosBefore = std::clamp(-first, 0LL, places);
    const long long from = first + zerosBefore;
    const long long taken = std::clamp(digits.count - from, 0LL, last - from);
    text.append(static_cast<std::size_t>(zerosBefore), '0');
    if (taken > 0)
        text.append(digits.digit.data() + from, static_cast<std::size_t>(taken));
    text.append(static_cast<std::size_t>(places - zerosBefore - taken), '0');
}

} // namespace

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::max(decimals, 0);
    Digits digits = firstStage(value);
    roundHalfUpAtDecimals(digits, decimals);
    std::string text;
    if (std::signbit(value))
        text += '-';
    const long long units = digits.exponent;
    if (units < 0)
        text += '0';
    else
        appendPlaces(text, digits, 0, units + 1);
    if (decimals > 0) {
        text += '.';
        appendPlaces(text, digits, units + 1, units + 1 + decimals);
    }
    return text;
}

std::string formatSignificant(double value, int digits) {
    if (!std::isfinite(value))
        return nonFinite(value);
    digits = std::max(digits, 1);
    // "%.*g": the longest is a sign, the digits, a point and "e-308".
    std::string text(static_cast<std::size_t>(digits) + 8, '\0');
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::general, digits)
                         .ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

} // namespace model
