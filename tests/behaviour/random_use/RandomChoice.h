#pragma once

#include <random>

namespace random_use {

using Random = std::mt19937_64;

// A whole number from 0 to bound - 1, all equally likely.
inline int below(Random& random, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

} // namespace random_use
