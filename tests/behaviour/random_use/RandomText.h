#pragma once

#include <string>

#include "RandomChoice.h"

// Texts a user might type or paste into a box or a field: empty ones, lone signs, numbers with
// every part of the leading-number rule and huge exponents, numbers followed by words, words
// the reader must not take (inf, nan, 0x10), texts of 10^5 characters, characters outside
// ASCII and control characters. UTF-8.
namespace random_use {

std::string randomText(Random& random);

// Whether a keyboard types it key by key; other texts are pasted.
bool typedByKeys(const std::string& text);

} // namespace random_use
