#pragma once

#include <array>

// Exact decimal digits of a double and their rounding, so that formatting never depends on
// the C library's printf.
namespace numbers::decimal {

// value = d[0].d[1]d[2]... × 10^exponent, with no leading and no trailing zero digit.
// Zero has no digits.
struct Digits {
    // A double's exact expansion has at most 767 significant digits.
    static constexpr int capacity = 780;

    // Only the first `count` are set: a formatting call writes a few of them, not all.
    std::array<char, capacity> digit; // '0' to '9'
    int count = 0;
    int exponent = 0;
};

// The magnitude of a finite double rounded to at most `significant` (≥ 1) digits, to nearest
// with ties to even, decided on its exact decimal expansion.
Digits roundedDigits(double value, int significant);

// Keeps the digits of place 10^-decimals and above; the rest goes, and the last kept place
// goes up by one when the first dropped digit is 5 or more.
void roundHalfUpAtDecimals(Digits& digits, int decimals);

} // namespace numbers::decimal
