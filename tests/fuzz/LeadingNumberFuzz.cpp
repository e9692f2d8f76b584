// The leading-number reader against the reading rules written out plainly, with the C
// library's strtod converting the accepted text (a decimal comma turned into the point).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

#include "numbers/DoubleBits.h"
#include "numbers/LeadingNumber.h"
#include "tests/fuzz/Mismatch.h"

namespace {

// A plain range test does not depend on the locale and takes bytes above 127, which may be
// negative as char and would be undefined for std::isdigit.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

// The accepted number in strtod's syntax, or empty when no mantissa digit starts the text.
std::string acceptedPrefix(std::string_view text) {
    // Only these four blanks may lead. strtod would also skip a vertical tab or form feed, but
    // here "\v1" yields nothing.
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos)
        return {};
    std::string accepted;
    if (isSign(text[at]))
        accepted += text[at++];
    bool point = false;
    bool digit = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        // "1,5" reads as 1.5, while "1," and ",5" stop at the comma. After a first point or comma
        // a second one ends the number, so "1,5,2" is 1.5.
        const bool commaBetweenDigits = c == ',' && at > 0 && isDigit(text[at - 1]) &&
                                        at + 1 < text.size() && isDigit(text[at + 1]);
        if (isDigit(c)) {
            digit = true;
        } else if ((c == '.' || commaBetweenDigits) && !point) {
            point = true;
        } else {
            break;
        }
        accepted += c == ',' ? '.' : c;
    }
    // A sign or point alone, such as "+.", is no number.
    if (!digit)
        return {};
    // strtod does not know the exponent letter d, so either letter is rewritten as 'e' below.
    if (at == text.size() || std::string_view("eEdD").find(text[at]) == std::string_view::npos)
        return accepted;
    std::size_t end = at + 1;
    if (end < text.size() && isSign(text[end]))
        ++end;
    const std::size_t exponentDigits = end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    // An exponent letter without digits is left out: "1e+" reads as 1.
    if (end == exponentDigits)
        return accepted;
    accepted += 'e';
    // For "1d-3", at is 1 and end is 4, so "-3" is appended and the result is "1e-3".
    accepted += text.substr(at + 1, end - at - 1);
    return accepted;
}

numbers::LeadingNumber readPlainly(std::string_view text) {
    // Created once and kept for the whole run; it fixes the point as strtod's decimal sign.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string accepted = acceptedPrefix(text);
    if (accepted.empty())
        return {};
    return {strtod_l(accepted.c_str(), nullptr, cLocale), true};
}

std::string describe(const numbers::LeadingNumber& read) {
    char text[96];
    std::snprintf(text, sizeof text, "%.17g (%a), found %s", read.value, read.value,
                  read.found ? "yes" : "no");
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const numbers::LeadingNumber actual = numbers::scanLeadingNumber(text);
    const numbers::LeadingNumber expected = readPlainly(text);
    // Comparing bits tells -0 from 0, which == would take as equal.
    if (actual.found != expected.found ||
        numbers::bitsOf(actual.value) != numbers::bitsOf(expected.value))
        fuzz::reportMismatch("scanLeadingNumber", describe(expected), describe(actual));
    return 0;
}
