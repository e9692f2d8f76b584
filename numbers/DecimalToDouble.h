#pragma once

#include <optional>
#include <string_view>

namespace numbers::decimal {

// The double nearest to a plain decimal number (an optional minus, digits with at most one ".",
// an optional exponent "e" with an optional sign), ties to even, whatever the locale; empty when
// the number is too large for a double or non-zero yet rounds to zero, as with std::from_chars.
std::optional<double> toDouble(std::string_view text);

} // namespace numbers::decimal
