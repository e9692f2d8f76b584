#include "numbers/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "numbers/DoubleBits.h"

namespace numbers::decimal {
namespace {

constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The nine digits of a limb, leading zeros included, two at a time to shorten the chain of
// divisions.
void writeNineDigits(std::uint32_t limb, char* out) {
    out[0] = static_cast<char>('0' + limb / 100'000'000);
    limb %= 100'000'000;
    for (int place = 7; place > 0; place -= 2) {
        const std::uint32_t pair = limb % 100;
        limb /= 100;
        out[place] = digitPairs[2 * pair];
        out[place + 1] = digitPairs[2 * pair + 1];
    }
}

// The leading digits of a natural number, as many as rounding them needs.
struct LeadingDigits {
    int count = 0;
    int total = 0;              // digits of the whole number
    bool nonZeroBeyond = false; // a digit after the written ones is not zero
};

// A natural number in base 10^9, least significant limb first, so that its decimal digits
// come straight out of the limbs.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value) {
        while (value != 0) {
            m_limb[m_size++] = static_cast<std::uint32_t>(value % base);
            value /= base;
        }
    }

    void multiplyByPowerOfTwo(int power) { multiplyByPower(power, 33, std::uint64_t{1} << 33, 2); }
    void multiplyByPowerOfFive(int power) { multiplyByPower(power, 14, 6'103'515'625, 5); }

    // Writes at least `wanted` digits, whole limbs at a time, without leading zeros; fewer
    // when the number has fewer.
    LeadingDigits writeLeadingDigits(char* out, int wanted) const {
        LeadingDigits written;
        if (m_size == 0)
            return written;
        char top[9];
        writeNineDigits(m_limb[m_size - 1], top);
        int skipped = 0;
        while (top[skipped] == '0')
            ++skipped;
        for (int i = skipped; i < 9; ++i)
            out[written.count++] = top[i];
        int limb = m_size - 2;
        for (; limb >= 0 && written.count < wanted; --limb) {
            writeNineDigits(m_limb[limb], out + written.count);
            written.count += 9;
        }
        written.total = written.count + 9 * (limb + 1);
        for (; limb >= 0 && !written.nonZeroBeyond; --limb)
            written.nonZeroBeyond = m_limb[limb] != 0;
        return written;
    }

private:
    static constexpr std::uint64_t base = 1'000'000'000;
    // m × 5^1074 with m < 2^53, the largest number needed, has 86 limbs.
    static constexpr int capacity = 88;

    // A chunk factor below 1.8 × 10^10 keeps limb × factor + carry within 64 bits.
    void multiplyByPower(int power, int chunkPower, std::uint64_t chunkFactor,
                         std::uint64_t factor) {
        for (; power >= chunkPower; power -= chunkPower)
            multiply(chunkFactor);
        std::uint64_t rest = 1;
        for (; power > 0; --power)
            rest *= factor;
        if (rest != 1)
            multiply(rest);
    }

    void multiply(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < m_size; ++i) {
            const std::uint64_t product = m_limb[i] * factor + carry;
            m_limb[i] = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        while (carry != 0) {
            m_limb[m_size++] = static_cast<std::uint32_t>(carry % base);
            carry /= base;
        }
    }

    // Only the first m_size limbs are in use.
    std::array<std::uint32_t, capacity> m_limb;
    int m_size = 0;
};

void trimTrailingZeros(Digits& digits) {
    while (digits.count > 0 && digits.digit[digits.count - 1] == '0')
        --digits.count;
}

// Keeps the first `keep` digits, adding one unit in the last kept place when `up`.
void truncate(Digits& digits, int keep, bool up) {
    digits.count = keep;
    if (!up) {
        trimTrailingZeros(digits);
        return;
    }
    int last = keep - 1;
    while (last >= 0 && digits.digit[last] == '9')
        --last;
    if (last < 0) {
        digits.digit[0] = '1';
        digits.count = 1;
        ++digits.exponent;
        return;
    }
    ++digits.digit[last];
    digits.count = last + 1;
}

void roundToSignificant(Digits& digits, int significant, bool nonZeroBeyond) {
    if (digits.count <= significant)
        return;
    const char first = digits.digit[significant];
    const bool moreAfterFirst = digits.count > significant + 1 || nonZeroBeyond;
    const bool beyondHalf = first > '5' || (first == '5' && moreAfterFirst);
    const bool tieToOdd =
        first == '5' && !moreAfterFirst && (digits.digit[significant - 1] - '0') % 2 == 1;
    truncate(digits, significant, beyondHalf || tieToOdd);
}

} // namespace

Digits roundedDigits(double value, int significant) {
    const std::uint64_t bits = bitsOf(value);
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binaryExponent = -1074;
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        binaryExponent = biasedExponent - 1075;
    }
    Digits digits;
    if (mantissa == 0)
        return digits;
    const int evenBits = std::countr_zero(mantissa);
    mantissa >>= evenBits;
    binaryExponent += evenBits;

    // m × 2^-k = m × 5^k × 10^-k keeps every step in whole numbers.
    BigNatural whole(mantissa);
    int decimalShift = 0;
    if (binaryExponent >= 0) {
        whole.multiplyByPowerOfTwo(binaryExponent);
    } else {
        whole.multiplyByPowerOfFive(-binaryExponent);
        decimalShift = -binaryExponent;
    }
    // Rounding looks at the first dropped digit and whether anything non-zero follows it.
    const int wanted = std::min(significant, Digits::capacity) + 1;
    const LeadingDigits written = whole.writeLeadingDigits(digits.digit.data(), wanted);
    digits.count = written.count;
    digits.exponent = written.total - 1 - decimalShift;
    // Zeros at the end of the written digits do not change the rounding.
    trimTrailingZeros(digits);
    roundToSignificant(digits, significant, written.nonZeroBeyond);
    return digits;
}

void roundHalfUpAtDecimals(Digits& digits, int decimals) {
    const long long keep = static_cast<long long>(digits.exponent) + decimals + 1;
    if (keep >= digits.count)
        return;
    if (keep < 0) {
        digits.count = 0;
        return;
    }
    const int kept = static_cast<int>(keep);
    truncate(digits, kept, digits.digit[kept] >= '5');
}

} // namespace numbers::decimal
