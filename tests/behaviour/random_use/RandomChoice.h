#pragma once

#include <array>
#include <random>
#include <string>

namespace random_use {

using Random = std::mt19937_64;

// A whole number from 0 to bound - 1, all equally likely.
inline int below(Random& random, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

// One of the texts, all equally likely.
template <std::size_t Count>
std::string pick(Random& random, const std::array<const char*, Count>& texts) {
    return texts[static_cast<std::size_t>(below(random, int(Count)))];
}

} // namespace random_use
