#pragma once

#include <string>

namespace numbers {

// Fixed-point text with the given number of decimals, rounded in two stages: first to 17
// significant digits (to nearest), then cut after the decimals and rounded half away from
// zero. Computed exactly by our own code so that every platform prints the same digits.
// Non-finite values read "inf", "-inf" and "nan".
std::string formatFixed(double value, int decimals);

// At most `digits` significant digits without trailing zeros, as a dialog writes a double into
// an edit field: fixed form for decimal exponents from -4 to digits - 1, exponent form beyond
// (2.5, 100000, 1e+300, 1.5e-07).
std::string formatSignificant(double value, int digits);

} // namespace numbers
