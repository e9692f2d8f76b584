/*
 * Expands a double into its exact decimal digits and rounds them without any floating-point
 * arithmetic. exactDigits splits the value into mantissa and power of two, and BigNatural carries
 * out the whole-number multiplication. The result reads as d.ddd × 10^exponent, without trailing
 * zeros, and a count of 0 means zero. Both rounding functions rely on that form, and truncate
 * restores it after each cut.
 */
#include "pages/model/DecimalDigits.h"

#include <bit>
#include <cstdint>

namespace model::decimal {
namespace {

// A natural number in base 10^9, least significant limb first, so that its decimal digits
// come straight out of the limbs.
class BigNatural {
public:
    // Zero gets no limbs at all, which writeDigits answers with a count of 0.
    explicit BigNatural(std::uint64_t value) {
        while (value != 0) {
            m_limb[m_size++] = static_cast<std::uint32_t>(value % base);
            value /= base;
        }
    }

    void multiplyByPowerOfTwo(int power) { multiplyByPower(power, 33, std::uint64_t{1} << 33, 2); }
    void multiplyByPowerOfFive(int power) { multiplyByPower(power, 14, 6'103'515'625, 5); }

    // Writes the digits without leading zeros and answers their count.
    int writeDigits(char* out) const {
        if (m_size == 0)
            return 0;
        // Division yields the lowest digit first, so the top limb is buffered and then reversed.
        // This also leaves out its leading zeros.
        char top[9];
        int topCount = 0;
        for (std::uint32_t limb = m_limb[m_size - 1]; limb != 0; limb /= 10)
            top[topCount++] = static_cast<char>('0' + limb % 10);
        int count = 0;
        while (topCount > 0)
            out[count++] = top[--topCount];
        for (int i = m_size - 2; i >= 0; --i) {
            std::uint32_t limb = m_limb[i];
            // Lower limbs must keep all nine places, zeros included: limbs 5 and 12, lowest first,
            // are written as 12000000005.
            for (int place = 8; place >= 0; --place) {
                out[count + place] = static_cast<char>('0' + limb % 10);
                limb /= 10;
            }
            count += 9;
        }
        return count;
    }

private:
    static constexpr std::uint64_t base = 1'000'000'000;
    // m × 5^1074 with m < 2^53, the largest number needed, has 86 limbs.
    static constexpr int capacity = 88;

    // A chunk factor below 1.8 × 10^10 keeps limb × factor + carry within 64 bits.
    void multiplyByPower(int power, int chunkPower, std::uint64_t chunkFactor,
                         std::uint64_t factor) {
        // Whole chunks first, then the remainder in a single step: 2^40 is multiplied in as 2^33
        // and 2^7.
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
        // A chunk factor is larger than the base, so the carry may itself need more than one limb.
        while (carry != 0) {
            m_limb[m_size++] = static_cast<std::uint32_t>(carry % base);
            carry /= base;
        }
    }

    std::array<std::uint32_t, capacity> m_limb{};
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
    // Rounding up turns trailing nines into zeros, which are dropped at once: 1299 kept to 3
    // digits becomes 13. If there is nothing but nines, or no digit is kept, a single 1 remains
    // one power of ten higher, so 0.7 rounded to no decimals becomes 1.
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

} // namespace

// Expects a finite value. The sign bit is ignored, so the digits are those of the magnitude.
Digits exactDigits(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binaryExponent = -1074;
    // Normal numbers have an implied leading 1 bit; subnormal ones lack it and share the exponent
    // -1074.
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        binaryExponent = biasedExponent - 1075;
    }
    Digits digits;
    if (mantissa == 0)
        return digits;
    // Removing factors of two keeps the power of five small. 0.5 becomes 1 × 2^-1, then 1 × 5 with
    // a shift of 1, giving digit 5 and exponent -1. Zero must have returned before this, as a
    // shift by 64 bits is undefined.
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
    digits.count = whole.writeDigits(digits.digit.data());
    digits.exponent = digits.count - 1 - decimalShift;
    trimTrailingZeros(digits);
    return digits;
}

// Ties go to the even digit: at one digit, 25 becomes 2 and 35 becomes 4. As trailing zeros are
// gone, any digit after a 5 means more than half, so 251 becomes 3. significant must be at least
// 1, since a tie looks at the digit before.
void roundToSignificant(Digits& digits, int significant) {
    if (digits.count <= significant)
        return;
    const char first = digits.digit[significant];
    const bool beyondHalf = first > '5' || (first == '5' && digits.count > significant + 1);
    const bool tieToOdd = first == '5' && digits.count == significant + 1 &&
                          (digits.digit[significant - 1] - '0') % 2 == 1;
    truncate(digits, significant, beyondHalf || tieToOdd);
}

void roundHalfUpAtDecimals(Digits& digits, int decimals) {
    // Counts the digits down to the last wanted decimal; long long keeps the sum from overflowing.
    // The double nearest 2.675 begins 2.67499, so at 2 decimals 3 digits are kept and the 4 rounds
    // it down to 2.67.
    const long long keep = static_cast<long long>(digits.exponent) + decimals + 1;
    if (keep >= digits.count)
        return;
    // The first digit lies beyond the rounding place, so the value is below half a unit: 0.004 at
    // 1 decimal gives -1 and becomes zero.
    if (keep < 0) {
        digits.count = 0;
        return;
    }
    const int kept = static_cast<int>(keep);
    truncate(digits, kept, digits.digit[kept] >= '5');
}

} // namespace model::decimal
