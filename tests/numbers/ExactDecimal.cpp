/*
 * Writes a double in decimal, either with its exact digits or rounded to a fixed number of
 * decimals. The value is split into a 53-bit integer and a power of two, and the integer's digit
 * string is then doubled or halved until the power is used up. Rounding works on these digits as
 * well, so no floating-point rounding enters. The sign is kept apart and put in front at the end.
 */
#include "ExactDecimal.h"

#include <cmath>
#include <cstdint>

namespace exact {
namespace {

// A non-negative number as its digits and the count of those that stand before the point.
struct Number {
    std::string digits;
    // Can exceed the number of digits after rounding inside the integer part; integerText then
    // fills the dropped places with zeros.
    std::size_t integerDigits = 0;
};

void doubleUp(Number& number) {
    int carry = 0;
    for (auto it = number.digits.rbegin(); it != number.digits.rend(); ++it) {
        const int twice = (*it - '0') * 2 + carry;
        *it = static_cast<char>('0' + twice % 10);
        // At most 1, since 9 × 2 + 1 = 19, which is why a plain '1' is put in front below.
        carry = twice / 10;
    }
    if (carry != 0) {
        number.digits.insert(number.digits.begin(), '1');
        ++number.integerDigits;
    }
}

// An odd last digit needs one more place to hold its half.
void halve(Number& number) {
    // The added digit stands behind the point, as `integerDigits` stays the same: 5 becomes 50 and
    // then 25, read as 2.5. Leading zeros that halving produces are kept.
    if ((number.digits.back() - '0') % 2 == 1)
        number.digits += '0';
    int remainder = 0;
    for (char& digit : number.digits) {
        const int current = remainder * 10 + (digit - '0');
        digit = static_cast<char>('0' + current / 2);
        remainder = current % 2;
    }
}

// Takes a positive finite value. The fraction lies in [0.5, 1), so scaling it by 2^53 gives a
// whole number without loss. For 1.5 that is 0.75 × 2^53 = 6755399441055744, to be halved 52
// times.
Number exactNumber(double magnitude) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binaryExponent -= 53;
    Number number{std::to_string(mantissa), 0};
    number.integerDigits = number.digits.size();
    for (; binaryExponent > 0; --binaryExponent)
        doubleUp(number);
    for (; binaryExponent < 0; ++binaryExponent)
        halve(number);
    return number;
}

// Adds one unit at digit `position` (counted from the first digit) and drops what follows.
void roundUpAt(Number& number, std::size_t position) {
    number.digits.resize(position);
    std::size_t at = position;
    // Nines turn to zero and pass the unit on: 0.997 cut to two decimals goes from 099 to 100,
    // read as 1.00.
    while (at > 0 && number.digits[at - 1] == '9') {
        number.digits[at - 1] = '0';
        --at;
    }
    if (at == 0) {
        number.digits.insert(number.digits.begin(), '1');
        ++number.integerDigits;
    } else {
        ++number.digits[at - 1];
    }
}

bool nonZeroFrom(const Number& number, std::size_t position) {
    return number.digits.find_first_not_of('0', position) != std::string::npos;
}

// Rounds to the first `position` digits; `tieToEven` picks the rule for an exact half.
void roundAt(Number& number, std::size_t position, bool tieToEven) {
    if (position >= number.digits.size())
        return;
    const char first = number.digits[position];
    bool up = first > '5' || (first == '5' && nonZeroFrom(number, position + 1));
    // An exact half. To two decimals, 0.125 stays at 0.12 with `tieToEven`, since 2 is even, and
    // becomes 0.13 without it.
    if (first == '5' && !up)
        up = !tieToEven || (position > 0 && (number.digits[position - 1] - '0') % 2 == 1);
    if (up) {
        roundUpAt(number, position);
    } else {
        number.digits.resize(position);
    }
}

std::string integerText(const Number& number) {
    std::string digits = number.digits.substr(0, number.integerDigits);
    digits.resize(number.integerDigits, '0');
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string(1, '0') : digits.substr(first);
}

std::string fractionText(const Number& number) {
    if (number.digits.size() <= number.integerDigits)
        return {};
    return number.digits.substr(number.integerDigits);
}

std::string sign(double value) {
    // Uses the sign bit, so negative zero gets its minus, and so does a negative value that rounds
    // to zero.
    return std::signbit(value) ? "-" : "";
}

} // namespace

std::string decimal(double value) {
    if (value == 0)
        return sign(value) + "0";
    const Number number = exactNumber(std::fabs(value));
    std::string fraction = fractionText(number);
    // If nothing but zeros is found, the search returns npos, and adding 1 wraps to 0, which
    // erases the whole fraction.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return sign(value) + integerText(number) + (fraction.empty() ? "" : "." + fraction);
}

std::string twoStageFixed(double value, int decimals) {
    Number number{"0", 1};
    // Zero keeps the initial digits, because the search for a first significant digit would find
    // none.
    if (value != 0) {
        number = exactNumber(std::fabs(value));
        const std::size_t firstSignificant = number.digits.find_first_not_of('0');
        // Rounding to 17 significant digits first can change the outcome. The double nearest 1.45
        // is 1.44999999999999995…, which becomes 1.4500000000000000 here and then 1.5 with one
        // decimal, where a single rounding would give 1.4.
        roundAt(number, firstSignificant + 17, true);
        roundAt(number, number.integerDigits + static_cast<std::size_t>(decimals), false);
    }
    std::string fraction = fractionText(number);
    // Fills up a fraction that has fewer digits than asked for, so 0.5 with three decimals ends in
    // .500.
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    return sign(value) + integerText(number) + (decimals == 0 ? "" : "." + fraction);
}

} // namespace exact
