// The formatter against glibc: formatFixed against the exact 17-digit expansion of "%.16e"
// rounded as a digit string, and formatSignificant against "%.15g".
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/fuzz/FormatterInput.h"
#include "tests/fuzz/Mismatch.h"

namespace {

std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    // glibc writes the sign of a NaN; the model does not.
    return std::strcmp(text, "-nan") == 0 ? "nan" : text;
}

// Adds one unit in the last place of a digit string, with carries.
void increment(std::string& digits) {
    // "129" becomes "130"; when all digits are nines the string grows, as from "999" to "1000".
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9')
        digits[--at] = '0';
    if (at == 0)
        digits.insert(0, "1");
    else
        ++digits[at - 1];
}

// Rounds half away from zero on the decimal digits, where "%.3f" would round an exact tie to even.
// 2.0625 with 3 decimals keeps "2062", sees the next digit 5 and gives "2.063".
std::string fixedByPrintf(double value, std::size_t decimals) {
    std::string expansion = printed("%.16e", value);
    // Infinities and NaN have no digits to round, so their printed names are the result.
    if (!std::isfinite(value))
        return expansion;
    std::string sign;
    if (expansion.front() == '-') {
        sign = "-";
        expansion.erase(0, 1);
    }
    // d.dddddddddddddddde±x
    const std::size_t e = expansion.find('e');
    // Drops the point, leaving 17 digits in a row.
    std::string digits = expansion.substr(0, 1) + expansion.substr(2, e - 2);
    const int exponent = std::atoi(expansion.c_str() + e + 1);

    std::string whole = "0";
    std::string fraction;
    if (exponent >= 0) {
        const auto wholeLength = static_cast<std::size_t>(exponent) + 1;
        // A large value has more whole digits than the expansion: 1e20 needs 21, so four zeros are
        // appended.
        digits.resize(std::max(digits.size(), wholeLength), '0');
        whole = digits.substr(0, wholeLength);
        fraction = digits.substr(wholeLength);
    } else {
        // 0.05 has the exponent -2, so one zero goes before its digits.
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // Guarantees that the digit deciding the rounding, fraction[decimals], exists.
    fraction.resize(std::max(fraction.size(), decimals + 1), '0');

    std::string kept = whole + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5')
        increment(kept);
    // Counted from the end because a carry may lengthen the whole part: 9.996 with 2 decimals
    // turns "999" into "1000", which splits into "10.00".
    const std::size_t wholeLength = kept.size() - decimals;
    std::string text = sign + kept.substr(0, wholeLength);
    if (decimals > 0)
        text += "." + kept.substr(wholeLength);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FormatterOutput output = fuzz::formatInput(data, size);

    const std::string fixedExpected = fixedByPrintf(output.value, output.decimals);
    if (output.fixed != fixedExpected)
        fuzz::reportMismatch("formatFixed", fixedExpected, output.fixed);

    // The 15 digits here must match the precision formatInput passes to formatSignificant.
    const std::string significantExpected = printed("%.15g", output.value);
    if (output.significant != significantExpected)
        fuzz::reportMismatch("formatSignificant", significantExpected, output.significant);
    return 0;
}
