/*
 * Builds random texts that put a number reader to the test, from plain numbers to texts of 100,000
 * characters. randomText draws a kind by weight, and most kinds start from number and add
 * something before, after or inside it. typedByKeys then tells which texts are short and plain
 * enough to type.
 */
#include "RandomText.h"

#include <array>

#include "RandomChoice.h"

namespace random_use {
namespace {

constexpr std::size_t longLength = 100'000;
// Longer texts are not typed key by key: that would take the run's time for little gain.
constexpr std::size_t longestTypedByKeys = 40;

bool chance(Random& random, int percent) {
    return below(random, 100) < percent;
}

// Gives 0 to most digits, so the result may be empty or start with zeros.
std::string digits(Random& random, int most) {
    std::string text;
    for (int count = below(random, most + 1); count > 0; --count)
        text += static_cast<char>('0' + below(random, 10));
    return text;
}

std::string repeated(std::size_t count, const std::string& piece) {
    std::string text;
    text.reserve(count * piece.size());
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Each part is optional and each run of digits may be empty, so besides "-12.5e3" this can give
// "", "-", "." or "e+".
std::string number(Random& random) {
    static const std::array<const char*, 4> blanks{" ", "  ", "\t", "\n"};
    static const std::array<const char*, 4> exponentLetters{"e", "E", "d", "D"};
    std::string text;
    if (chance(random, 10))
        text += pick(random, blanks);
    if (chance(random, 30))
        text += chance(random, 50) ? '-' : '+';
    // One time in ten up to 25 digits, more than a double can hold exactly.
    text += digits(random, chance(random, 90) ? 4 : 25);
    if (chance(random, 50))
        text += '.' + digits(random, 4);
    if (chance(random, 25)) {
        text += pick(random, exponentLetters);
        if (chance(random, 40))
            text += chance(random, 50) ? '-' : '+';
        // Up to 22 digits, so the exponent itself can be too large for a 64-bit integer.
        text += digits(random, chance(random, 90) ? 3 : 22);
    }
    return text;
}

// Several of these could pass for more of the number: ".5" after "1.2" gives "1.2.5", and "e"
// starts an exponent without digits.
std::string trailingWord(Random& random) {
    static const std::array<const char*, 10> words{"Human", "km", "abc", " 12", ".5",
                                                   "e",     "d+", "..3", "-",   "Result"};
    return pick(random, words);
}

std::string readerTraps(Random& random) {
    static const std::array<const char*, 16> traps{
        "",    "+",   "-",    "+-", ".",   "-.",     "e5",        ".e1",
        "inf", "nan", "0x10", "1e", "1e+", "Result", "1.65Human", "4.0Vessel"};
    return pick(random, traps);
}

std::string longText(Random& random) {
    switch (below(random, 4)) {
    case 0:
        return std::string(longLength, '9');
    case 1:
        // 2 + 99,997 + 1 characters make 100,000, and the value, 1e-99998, is far below the
        // smallest double.
        return "0." + std::string(longLength - 3, '0') + '1';
    case 2:
        // The exponent takes back only 400 of the 99,994 zeros, so the value is 1e99594 and still
        // too large for a double.
        return '1' + std::string(longLength - 6, '0') + "e-400";
    default:
        return repeated(longLength, "雅");
    }
}

std::string nonAscii(Random& random) {
    static const std::array<const char*, 14> pieces{"１２",   "٣٫٥",    "½",      "²",  "−5",
                                                    "µ",      "°",      "雅黑",   "！", "🙂",
                                                    "\u00a0", "\u2003", "\ufeff", "é"};
    return chance(random, 50) ? pick(random, pieces) + number(random)
                              : number(random) + pick(random, pieces);
}

std::string controlCharacters(Random& random) {
    static const std::array<char, 9> controls{'\t',   '\n',   '\r',   '\v', '\f',
                                              '\x01', '\x1b', '\x7f', '\0'};
    std::string text = number(random);
    // The + 1 allows a place after the last character, and keeps the bound at 1 when the text is
    // empty.
    const auto at = static_cast<std::size_t>(below(random, int(text.size()) + 1));
    // Inserting by count and character lets '\0' in as well; as a C string it would end the text.
    text.insert(at, 1, controls[static_cast<std::size_t>(below(random, int(controls.size())))]);
    return text;
}

} // namespace

// Out of 100 draws about 45 are numbers, 15 numbers with a word, 15 traps, 12 non-ASCII, 12 with a
// control character and 1 a long text.
std::string randomText(Random& random) {
    const int kind = below(random, 100);
    if (kind < 45)
        return number(random);
    if (kind < 60)
        return number(random) + trailingWord(random);
    if (kind < 75)
        return readerTraps(random);
    if (kind < 87)
        return nonAscii(random);
    if (kind < 99)
        return controlCharacters(random);
    return longText(random);
}

bool typedByKeys(const std::string& text) {
    if (text.size() > longestTypedByKeys)
        return false;
    for (const char c : text) {
        // Bytes of UTF-8 beyond ASCII fail here whether char is signed, when they are negative, or
        // unsigned, when they exceed 0x7e.
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

} // namespace random_use
