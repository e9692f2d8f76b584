#pragma once

#include <cstdint>
#include <cstring>

// A double's bit pattern and back, without std::bit_cast, which not every standard library the
// model is built with has.
namespace numbers {

static_assert(sizeof(double) == sizeof(std::uint64_t));

inline std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double doubleOf(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace numbers
