#pragma once

#include <cstddef>
#include <string_view>

namespace numbers {

// The number at the start of a text: blanks, an optional sign, decimal digits with at most
// one decimal mark (a "." or a "," between digits), and an optional exponent introduced by e,
// E, d or D. Anything after it is ignored.
struct LeadingNumber {
    double value = 0.0;
    bool found = false;  // false when no digit could be taken; value is then 0
    std::size_t end = 0; // where what follows the number starts; 0 when none was found
};

LeadingNumber scanLeadingNumber(std::string_view text);

// The blanks a leading number may stand after.
bool isBlank(char c);

// Reading never fails: a text without a leading number reads as 0.
inline double leadingNumber(std::string_view text) {
    return scanLeadingNumber(text).value;
}

} // namespace numbers
