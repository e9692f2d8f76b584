#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "numbers/DoubleBits.h"
#include "numbers/NumberFormat.h"

namespace fuzz {

// What the formatter makes of one input: up to 8 bytes of a double's bit pattern, then a byte
// choosing 0 to 3 decimals. The short form is the one a dialog writes into an edit field.
struct FormatterOutput {
    double value;
    std::size_t decimals;
    std::string fixed;
    std::string significant;
};

inline FormatterOutput formatInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const double value = numbers::doubleOf(bits);
    const std::size_t decimals = size > sizeof bits ? data[sizeof bits] % 4 : 3;
    return {value, decimals, numbers::formatFixed(value, static_cast<int>(decimals)),
            numbers::formatSignificant(value, 15)};
}

} // namespace fuzz
