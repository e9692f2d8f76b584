/*
 * Draws a text by weighted chance: mostly numbers, plain or with words, non-ASCII pieces or a
 * control character added, then fixed awkward strings and, one time in a hundred, a text of
 * 100,000 characters. Each choice is drawn from the Random passed in. typedByKeys then tells texts
 * that can be typed from those to paste.
 */
#include "RandomText.h"

#include <array>

#include "RandomChoice.h"

namespace random_use {
namespace {

constexpr qsizetype longLength = 100'000;
// Longer texts are not typed key by key: that would take the run's time for little gain.
constexpr qsizetype longestTypedByKeys = 40;

bool chance(Random& random, int percent) {
    return below(random, 100) < percent;
}

template <std::size_t Count>
QString pick(Random& random, const std::array<const char*, Count>& texts) {
    return QString::fromUtf8(texts[static_cast<std::size_t>(below(random, int(Count)))]);
}

// No digits at all is a possible draw, so number can give a lone sign, a lone point or an empty
// text.
QString digits(Random& random, int most) {
    QString text;
    for (int count = below(random, most + 1); count > 0; --count)
        text += QChar('0' + below(random, 10));
    return text;
}

// Draws each part on its own, so any can be missing: " ", "-", "12", ".5", "e", "+" and "30" join
// to " -12.5e+30". One time in ten the digits may run to 25, or to 22 in an exponent, far past
// what a double holds.
QString number(Random& random) {
    static const std::array<const char*, 4> blanks{" ", "  ", "\t", "\n"};
    static const std::array<const char*, 4> exponentLetters{"e", "E", "d", "D"};
    QString text;
    if (chance(random, 10))
        text += pick(random, blanks);
    if (chance(random, 30))
        text += chance(random, 50) ? '-' : '+';
    text += digits(random, chance(random, 90) ? 4 : 25);
    if (chance(random, 50))
        text += '.' + digits(random, 4);
    if (chance(random, 25)) {
        text += pick(random, exponentLetters);
        if (chance(random, 40))
            text += chance(random, 50) ? '-' : '+';
        text += digits(random, chance(random, 90) ? 3 : 22);
    }
    return text;
}

QString trailingWord(Random& random) {
    static const std::array<const char*, 10> words{"Human", "km", "abc", " 12", ".5",
                                                   "e",     "d+", "..3", "-",   "Result"};
    return pick(random, words);
}

QString readerTraps(Random& random) {
    static const std::array<const char*, 16> traps{
        "",    "+",   "-",    "+-", ".",   "-.",     "e5",        ".e1",
        "inf", "nan", "0x10", "1e", "1e+", "Result", "1.65Human", "4.0Vessel"};
    return pick(random, traps);
}

QString longText(Random& random) {
    switch (below(random, 4)) {
    case 0:
        return QString(longLength, QChar('9'));
    case 1:
        // The 1 stands at decimal place 99,998, so the value is far too small for a double though
        // not zero as written.
        return "0." + QString(longLength - 3, QChar('0')) + '1';
    case 2:
        // The zeros make 10^99994, and the exponent only brings it down to 10^99594, so the value
        // still overflows a double.
        return '1' + QString(longLength - 6, QChar('0')) + "e-400";
    default:
        return QString(longLength, QChar(u'雅'));
    }
}

QString nonAscii(Random& random) {
    static const std::array<const char*, 14> pieces{"１２",   "٣٫٥",    "½",      "²",  "−5",
                                                    "µ",      "°",      "雅黑",   "！", "🙂",
                                                    "\u00a0", "\u2003", "\ufeff", "é"};
    return chance(random, 50) ? pick(random, pieces) + number(random)
                              : number(random) + pick(random, pieces);
}

QString controlCharacters(Random& random) {
    static const std::array<char16_t, 9> controls{u'\t',   u'\n',   u'\r',   u'\v', u'\f',
                                                  u'\x01', u'\x1b', u'\x7f', u'\0'};
    QString text = number(random);
    // The end counts as a position too, so the character can come before, inside or after the
    // number, and an empty number still has one place for it.
    const qsizetype at = below(random, int(text.size()) + 1);
    text.insert(at, QChar(controls[static_cast<std::size_t>(below(random, int(controls.size())))]));
    return text;
}

} // namespace

QString randomText(Random& random) {
    const int kind = below(random, 100);
    // The limits are running totals: a kind from 60 to 74 gives readerTraps, a share of 15 in 100.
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

bool typedByKeys(const QString& text) {
    if (text.size() > longestTypedByKeys)
        return false;
    for (const QChar c : text) {
        // Only space to tilde, printable ASCII, counts as typed. An empty text passes as well;
        // user::typeOver enters it with Delete.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

} // namespace random_use
