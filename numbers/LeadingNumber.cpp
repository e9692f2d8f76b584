#include "numbers/LeadingNumber.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>

#include "numbers/DecimalToDouble.h"

namespace numbers {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

namespace {

// Halfway points between doubles have at most 767 significant digits; digits beyond these
// only matter as "something non-zero follows", which one sticky digit keeps.
constexpr std::size_t keptDigits = 790;
// Larger exponents all mean overflow or underflow; the cap keeps the arithmetic in range.
constexpr long long exponentCap = 1'000'000'000'000LL;
// Decimal exponents of the first digit beyond which a double is infinite or zero.
constexpr long long overflowExponent = 310;
constexpr long long underflowExponent = -330;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Half the world writes the decimal mark as a comma, and phone keypads there offer only ",".
// A comma counts only between digits, so that "," alone or ",5" stays no number.
bool isDecimalMark(std::string_view text, std::size_t at) {
    if (text[at] == '.')
        return true;
    return text[at] == ',' && at > 0 && isDigit(text[at - 1]) && at + 1 < text.size() &&
           isDigit(text[at + 1]);
}

// The significant digits of a number, value = digits × 10^exponent.
struct Significand {
    // Only the first `count` are set.
    std::array<char, keptDigits + 1> digits;
    std::size_t count = 0;
    long long exponent = 0;
    bool sticky = false;
    bool anyDigit = false;

    void take(char digit, bool afterPoint) {
        anyDigit = true;
        if (afterPoint)
            --exponent;
        if (digit == '0' && count == 0)
            return;
        if (count < keptDigits) {
            digits[count++] = digit;
            return;
        }
        ++exponent;
        sticky = sticky || digit != '0';
    }
};

// An exponent's value, capped; not found when no digit follows the letter and its sign.
struct Exponent {
    long long value = 0;
    bool found = false;
    std::size_t end = 0; // just past its last digit
};

Exponent scanExponent(std::string_view text, std::size_t at) {
    Exponent exponent;
    if (at >= text.size())
        return exponent;
    const char letter = text[at];
    if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D')
        return exponent;
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    for (; at < text.size() && isDigit(text[at]); ++at) {
        exponent.found = true;
        if (exponent.value < exponentCap)
            exponent.value = exponent.value * 10 + (text[at] - '0');
    }
    if (negative)
        exponent.value = -exponent.value;
    exponent.end = at;
    return exponent;
}

double convert(Significand& significand) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (significand.count == 0)
        return 0.0;
    if (significand.sticky) {
        significand.digits[significand.count++] = '1';
        --significand.exponent;
    }
    const long long leadingExponent =
        significand.exponent + static_cast<long long>(significand.count) - 1;
    if (leadingExponent > overflowExponent)
        return infinity;
    if (leadingExponent < underflowExponent)
        return 0.0;

    std::array<char, keptDigits + 24> buffer;
    std::size_t length = significand.count;
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = significand.digits[i];
    buffer[length++] = 'e';
    const auto written =
        std::to_chars(buffer.data() + length, buffer.data() + buffer.size(), significand.exponent);
    const std::optional<double> value =
        decimal::toDouble({buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())});
    // Out of range, the magnitude decides between the extremes.
    if (!value)
        return leadingExponent >= 0 ? infinity : 0.0;
    return *value;
}

} // namespace

LeadingNumber scanLeadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    Significand significand;
    bool afterPoint = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (!afterPoint && isDecimalMark(text, at)) {
            afterPoint = true;
        } else if (isDigit(c)) {
            significand.take(c, afterPoint);
        } else {
            break;
        }
    }
    if (!significand.anyDigit)
        return {};

    const Exponent exponent = scanExponent(text, at);
    if (exponent.found) {
        significand.exponent += exponent.value;
        at = exponent.end;
    }

    const double magnitude = convert(significand);
    return {negative ? -magnitude : magnitude, true, at};
}

} // namespace numbers
