/*
 * Checks two functions that turn a double into text. formatFixed is tested by the Fixed table of
 * hand-picked values and by Sweep, which draws pseudo-random values and compares each result with
 * exact::twoStageFixed; formatSignificant has a table of its own. The two functions treat ties
 * differently, so an expected text can't be carried from one table to the other: 0.125 gives
 * "0.13" with two decimals but "0.12" with two significant digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "ExactDecimal.h"
#include "numbers/NumberFormat.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Also used negated: the sign of a NaN must not show in the text, while that of -0.0 and -infinity
// must.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Rows may leave out exact, which then stays empty and goes unchecked; it sits last because
// aggregate initialisation fills the members in order.
struct FixedCase {
    const char* name;
    double value;
    int decimals;
    std::string expected;
    // The value's exact decimal expansion where the expected text depends on it.
    std::string exact = {};
};

void PrintTo(const FixedCase& row, std::ostream* out) {
    *out << row.name;
}

class Fixed : public testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, RoundsInTwoStages) {
    const FixedCase& row = GetParam();
    if (!row.exact.empty()) {
        // Guards the row itself: a literal is stored as the nearest double, 1.45 as 1.44999...,
        // and the expected text follows from that stored value. ASSERT ends the test here, so a
        // wrong premise is not reported as a formatting error.
        ASSERT_EQ(exact::decimal(row.value), row.exact) << "the expected text rests on this";
    }
    EXPECT_EQ(numbers::formatFixed(row.value, row.decimals), row.expected);
}

// The integer that the literal 1e300 is stored as. Its first 17 digits are 1 and sixteen zeros,
// and the next is a 5 with a non-zero tail, so the first stage rounds up to 10000000000000001;
// zeros fill the other 284 places.
const std::string oneE300 =
    "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375"
    "0804478640437044438328838781769425232353604305756447921847867069828483872009265758037378302"
    "3379478809005936895323497079994508111903896764088007465274278014249457925878882005684283811"
    "5669472196386865459400540160";

// With 16 digits before the point, as in 1125899906842624.25, the first stage leaves one decimal,
// so its ties to even decide the text and the second stage drops nothing. The stored 999.95 lies
// just above the half, and the carry adds a digit: 1000.0. A negative value keeps its sign even
// when it rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Values, Fixed,
    testing::Values(FixedCase{"ExactHalfThousandthGoesUp", 0.0625, 3, "0.063", "0.0625"},
                    FixedCase{"ExactHalfTenthGoesUp", 0.25, 1, "0.3", "0.25"},
                    FixedCase{"NegativeExactHalfGoesDown", -0.0625, 3, "-0.063", "-0.0625"},
                    FixedCase{"ExactHalfAfterEvenDigitGoesUp", 0.125, 2, "0.13", "0.125"},
                    FixedCase{"ExactHalfUnit", 2.5, 0, "3", "2.5"},
                    FixedCase{"ExactHalfOfOne", 0.5, 0, "1", "0.5"},
                    // 17 digits give 1.4500000000000000, so the dropped digit is a 5.
                    FixedCase{"FirstStageRoundsUpToHalf", 1.45, 1, "1.5",
                              "1.4499999999999999555910790149937383830547332763671875"},
                    // 17 digits give 1.6499999999999999.
                    FixedCase{"FirstStageStaysBelowHalf", 1.65, 1, "1.6",
                              "1.649999999999999911182158029987476766109466552734375"},
                    FixedCase{"BelowHalfInTheFifteenthDigit", 2.675, 2, "2.67",
                              "2.67499999999999982236431605997495353221893310546875"},
                    // 2^50 + 0.25 has 18 digits; the first stage ties to the even 2.
                    FixedCase{"FirstStageTiesToEvenDown", 1125899906842624.25, 1,
                              "1125899906842624.2", "1125899906842624.25"},
                    FixedCase{"FirstStageTiesToEvenUp", 1125899906842624.75, 1,
                              "1125899906842624.8", "1125899906842624.75"},
                    FixedCase{"CarryThroughAllDigits", 9.9996, 3, "10.000"},
                    FixedCase{"CarryIntoNewUnit", 0.9996, 3, "1.000"},
                    FixedCase{"CarryWithOneDecimal", 999.95, 1, "1000.0",
                              "999.950000000000045474735088646411895751953125"},
                    FixedCase{"RoundsUpFromBelowFirstDigit", 0.0006, 3, "0.001"},
                    FixedCase{"TooSmallForTheDecimals", 0.0004, 3, "0.000"},
                    FixedCase{"NegativeRoundingToZeroKeepsSign", -0.0001, 3, "-0.000"},
                    FixedCase{"TinyNegativeKeepsSign", -1e-300, 3, "-0.000"},
                    FixedCase{"NegativeZero", -0.0, 3, "-0.000"},
                    FixedCase{"Zero", 0.0, 3, "0.000"}, FixedCase{"NoDecimals", 0.4, 0, "0"},
                    FixedCase{"MoreDecimalsThanDigits", 0.25, 6, "0.250000"},
                    FixedCase{"SeventeenDigitsThenZeros", 123456789012345678.0, 1,
                              "123456789012345680.0", "123456789012345680"},
                    FixedCase{"HugeValue", 1e300, 3,
                              "10000000000000001" + std::string(284, '0') + ".000", oneE300},
                    FixedCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), 3,
                              "0.000"},
                    FixedCase{"LargestFinite", std::numeric_limits<double>::max(), 0,
                              "17976931348623157" + std::string(292, '0')},
                    FixedCase{"Infinity", infinity, 3, "inf"},
                    FixedCase{"NegativeInfinity", -infinity, 1, "-inf"},
                    FixedCase{"NotANumber", notANumber, 3, "nan"},
                    FixedCase{"NegativeNotANumber", -notANumber, 2, "nan"}),
    [](const auto& info) { return std::string(info.param.name); });

// Many values, each checked against the rounding worked out on its exact decimal string.
struct SweepCase {
    const char* name;
    double low;
    // uniform_real_distribution requires high - low to be no more than the largest double, so
    // -1.7e308 to 1.7e308 could not be one range.
    double high;
    // Values of k/1000 and their neighbours lie next to the rounding boundaries of every
    // decimal count the pages use.
    bool nearBoundaries;
    // Draws per range, each formatted with four decimal counts: 300 make 1,200 comparisons. Huge
    // takes 30; its exact strings have over 300 digits.
    int count = 300;
};

void PrintTo(const SweepCase& row, std::ostream* out) {
    *out << row.name;
}

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, AgreesWithExactArithmetic) {
    const SweepCase& range = GetParam();
    // The fixed seed makes a failure repeatable. The C++ standard sets the engine's sequence but
    // not the distribution's, so another standard library may test other values.
    std::mt19937_64 random(20240615);
    std::uniform_real_distribution<double> uniform(range.low, range.high);
    for (int i = 0; i < range.count; ++i) {
        double value = uniform(random);
        if (range.nearBoundaries) {
            // Moves the value to the nearest multiple of 0.0005, whose odd multiples are halves at
            // three decimals: 0.12371 times 2000 is 247.42, rounds to 247 and gives 0.1235,
            // between 0.123 and 0.124.
            value = std::round(value * 2000) / 2000;
            // Cycles through the next double above, the next below and the value itself, since
            // nextafter towards an equal argument returns it unchanged.
            value = std::nextafter(value, i % 3 == 0 ? infinity : i % 3 == 1 ? -infinity : value);
        }
        for (int decimals = 0; decimals <= 3; ++decimals) {
            // Stops the range at its first mismatch. The message gives the exact value, because a
            // shortened one could hide on which side of a half it lies.
            ASSERT_EQ(numbers::formatFixed(value, decimals), exact::twoStageFixed(value, decimals))
                << exact::decimal(value) << " with " << decimals << " decimals";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, Sweep,
                         testing::Values(SweepCase{"HalfThousandths", -3, 3, true},
                                         SweepCase{"Hundreds", 100, 1000, true},
                                         SweepCase{"Fractions", 0, 1, false},
                                         SweepCase{"Small", 1e-6, 1e-3, false},
                                         SweepCase{"Large", -1e22, 1e22, false},
                                         SweepCase{"Huge", 1e300, 1.7e308, false, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignificantCase {
    const char* name;
    double value;
    // An upper limit, as trailing zeros are dropped, and also the bound for plain notation: with
    // 15, a decimal exponent from -4 to 14 is written out and others take the e form.
    int digits;
    std::string expected;
};

void PrintTo(const SignificantCase& row, std::ostream* out) {
    *out << row.name;
}

class Significant : public testing::TestWithParam<SignificantCase> {};

TEST_P(Significant, WritesLikeADialogField) {
    EXPECT_EQ(numbers::formatSignificant(GetParam().value, GetParam().digits), GetParam().expected);
}

// The notation is chosen after rounding: 999999999999999.9 at 15 digits becomes 10^15, whose
// exponent is no longer below the digit count, so the text is 1e+15. Ties are judged on the exact
// value and go to even: 0.125 to 0.12, 0.375 to 0.38. The exponent has a sign and at least two
// digits.
INSTANTIATE_TEST_SUITE_P(
    Values, Significant,
    testing::Values(
        SignificantCase{"ShortDecimal", 1.65, 15, "1.65"},
        SignificantCase{"TrailingZerosGo", 2.5, 15, "2.5"},
        SignificantCase{"Integer", 100, 15, "100"}, SignificantCase{"Zero", 0.0, 15, "0"},
        SignificantCase{"NegativeZero", -0.0, 15, "-0"},
        SignificantCase{"Negative", -17.45, 15, "-17.45"},
        SignificantCase{"RoundedAtFifteenDigits", 0.1 + 0.2, 15, "0.3"},
        SignificantCase{"AllSeventeenDigits", 0.1 + 0.2, 17, "0.30000000000000004"},
        SignificantCase{"CarryRaisesTheExponent", 999999999999999.9, 15, "1e+15"},
        SignificantCase{"ExactTieToEvenDown", 0.125, 2, "0.12"},
        SignificantCase{"ExactTieToEvenUp", 0.375, 2, "0.38"},
        SignificantCase{"TieToEvenInteger", 2.5, 1, "2"},
        SignificantCase{"SmallestFixed", 0.0001, 15, "0.0001"},
        SignificantCase{"LargestExponentFormBelowOne", 0.00001, 15, "1e-05"},
        SignificantCase{"SmallWithDigits", 1.5e-7, 15, "1.5e-07"},
        SignificantCase{"LargestFixed", 999999999999999, 15, "999999999999999"},
        SignificantCase{"SmallestExponentForm", 1e15, 15, "1e+15"},
        SignificantCase{"RoundedExponentForm", 123456789012345678.0, 15, "1.23456789012346e+17"},
        SignificantCase{"ThreeDigitExponent", 1e300, 15, "1e+300"},
        SignificantCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), 15,
                        "4.94065645841247e-324"},
        // The longest exact expansion of all doubles: 767 significant digits.
        SignificantCase{"LargestSubnormal", 2.2250738585072009e-308, 15, "2.2250738585072e-308"},
        SignificantCase{"LargestFinite", std::numeric_limits<double>::max(), 15,
                        "1.79769313486232e+308"},
        SignificantCase{"Infinity", infinity, 15, "inf"},
        SignificantCase{"NegativeInfinity", -infinity, 15, "-inf"},
        SignificantCase{"NotANumber", notANumber, 15, "nan"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
