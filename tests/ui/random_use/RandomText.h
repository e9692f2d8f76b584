#pragma once

#include <QString>

#include "RandomChoice.h"

// Texts a user might type or paste into a box or a field: empty ones, lone signs, numbers with
// every part of the leading-number rule and huge exponents, numbers followed by words, words
// the reader must not take (inf, nan, 0x10), texts of 10^5 characters, characters outside
// ASCII and control characters.
namespace random_use {

QString randomText(Random& random);

// Whether a keyboard types it key by key; other texts are pasted.
bool typedByKeys(const QString& text);

} // namespace random_use
