/*
 * Runs numbers::scanLeadingNumber over tables of texts and checks what it returns: the value,
 * whether a number was found and where it ended. ReadingCase rows go through the Reading test,
 * which compares value and found flag; EndCase rows go through ReadingEnd, which looks at the end
 * position alone. Reading is instantiated twice, with short texts and with very long ones, so both
 * sets meet the same bitwise comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "numbers/DoubleBits.h"
#include "numbers/LeadingNumber.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct ReadingCase {
    // Doubles as the test's name in GoogleTest, so it must be unique within its instantiation and
    // hold no blanks or punctuation.
    const char* name;
    std::string text;
    // Compared even when nothing is found, so rows without a number must expect plain 0; a -0.0
    // here would fail them.
    double value;
    bool found;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failure would dump
// the raw bytes of the struct, and printing the text instead would flood the log for the
// 100,000-character rows.
void PrintTo(const ReadingCase& row, std::ostream* out) {
    *out << row.name;
}

class Reading : public testing::TestWithParam<ReadingCase> {};

// Bit for bit, so that -0 differs from 0 and the rounding of the last bit counts.
TEST_P(Reading, GivesTheLeadingNumber) {
    const ReadingCase& row = GetParam();
    const numbers::LeadingNumber read = numbers::scanLeadingNumber(row.text);
    EXPECT_EQ(numbers::bitsOf(read.value), numbers::bitsOf(row.value))
        << read.value << " instead of " << row.value;
    // Tells a zero that was read from no number at all: "0x10" gives 0 with found true, "abc"
    // gives 0 with found false.
    EXPECT_EQ(read.found, row.found);
}

// An exponent letter counts only when digits follow it, so "1e+" reads as 1. Rounding is to
// nearest with ties to even: 9007199254740995 is 2^53 + 3, halfway between 2^53 + 2 and 2^53 + 4,
// and goes to the latter, whose significand is even. 2.2250738585072011e-308 lies between the
// largest subnormal, near 2.2250738585072009e-308, and the smallest normal, near
// 2.2250738585072014e-308, and is closer to the subnormal.
INSTANTIATE_TEST_SUITE_P(
    Texts, Reading,
    testing::Values(
        ReadingCase{"PresetWithWord", "1.65Human", 1.65, true},
        ReadingCase{"PresetWithPointZero", "4.0Vessel", 4, true},
        ReadingCase{"ResultItem", "Result", 0, false}, ReadingCase{"LeadingBlank", " 12", 12, true},
        ReadingCase{"LeadingTabAndLineBreaks", "\t\r\n 7", 7, true},
        ReadingCase{"OtherWhitespaceStops", "\v7", 0, false},
        ReadingCase{"PointFirst", ".5", 0.5, true}, ReadingCase{"PointLast", "5.", 5, true},
        ReadingCase{"Minus", "-3", -3, true}, ReadingCase{"Plus", "+4", 4, true},
        ReadingCase{"MinusZero", "-0", -0.0, true}, ReadingCase{"ExponentE", "2e1", 20, true},
        ReadingCase{"ExponentD", "2d1", 20, true},
        ReadingCase{"CapitalExponentWithSign", "2E+1", 20, true},
        ReadingCase{"CapitalDWithMinus", "25D-1", 2.5, true},
        ReadingCase{"SecondPointStops", "1.2.3", 1.2, true},
        ReadingCase{"BlankInsideStops", "1 2", 1, true},
        ReadingCase{"ExponentWithoutDigits", "1e", 1, true},
        ReadingCase{"ExponentSignWithoutDigits", "1e+", 1, true},
        ReadingCase{"ExponentThenWord", "1e2m", 100, true},
        ReadingCase{"WordFirst", "abc5", 0, false}, ReadingCase{"WordOnly", "abc", 0, false},
        ReadingCase{"NumberThenWord", "2.5abc", 2.5, true},
        ReadingCase{"HexadecimalReadsItsZero", "0x10", 0, true},
        ReadingCase{"Infinity", "inf", 0, false}, ReadingCase{"NotANumber", "nan", 0, false},
        ReadingCase{"Empty", "", 0, false}, ReadingCase{"SignOnly", "-", 0, false},
        ReadingCase{"PointOnly", ".", 0, false},
        ReadingCase{"SignAndPointBeforeExponent", "-.e5", 0, false},
        ReadingCase{"TwoSigns", "+-1", 0, false},
        ReadingCase{"ExponentOverflows", "1e99999", infinity, true},
        ReadingCase{"NegativeOverflow", "-1e99999", -infinity, true},
        ReadingCase{"ExponentUnderflows", "1d-400", 0, true},
        ReadingCase{"NegativeUnderflowKeepsSign", "-1d-400", -0.0, true},
        ReadingCase{"ExponentBeyondAnyInteger", "1e99999999999999999999", infinity, true},
        ReadingCase{"NegativeExponentBeyondAnyInteger", "1e-99999999999999999999", 0, true},
        ReadingCase{"ZeroWithHugeExponent", "0e99999999999999999999", 0, true},
        ReadingCase{"LargestFinite", "1.7976931348623157e308", 1.7976931348623157e308, true},
        // Just below the halfway point 1.797693134862315807...e308 to 2^1024.
        ReadingCase{"BelowOverflowHalfway", "1.7976931348623158e308", 1.7976931348623157e308, true},
        ReadingCase{"AboveOverflowHalfway", "1.7976931348623159e308", infinity, true},
        ReadingCase{"SmallestSubnormal", "5e-324", std::numeric_limits<double>::denorm_min(), true},
        // Half the smallest subnormal is 2.4703282292062327208...e-324.
        ReadingCase{"AboveHalfSmallestSubnormal", "2.4703282292062328e-324",
                    std::numeric_limits<double>::denorm_min(), true},
        ReadingCase{"BelowHalfSmallestSubnormal", "2.4703282292062327e-324", 0, true},
        ReadingCase{"LargestSubnormal", "2.2250738585072011e-308", 2.2250738585072009e-308, true},
        // 2^53 + 1 lies halfway between two doubles; the even one is 2^53.
        ReadingCase{"HalfwayTiesToEven", "9007199254740993", 9007199254740992, true},
        ReadingCase{"HalfwayTiesToEvenUpwards", "9007199254740995", 9007199254740996, true},
        ReadingCase{"JustAboveHalfway", "9007199254740993.0001", 9007199254740994, true},
        // A decimal comma reads as the point, but only between digits.
        ReadingCase{"CommaBetweenDigits", "2,3", 2.3, true},
        ReadingCase{"CommaPresetWithWord", "1,65Human", 1.65, true},
        ReadingCase{"CommaPitch", "17,5", 17.5, true},
        ReadingCase{"CommaThenPointStops", "1,5.3", 1.5, true},
        ReadingCase{"PointThenCommaStops", "1.5,3", 1.5, true},
        ReadingCase{"SecondCommaStops", "1,2,3", 1.2, true},
        ReadingCase{"CommaBeforeExponent", "2,5e1", 25, true},
        ReadingCase{"CommaWithMinus", "-0,5", -0.5, true},
        ReadingCase{"CommaLastStops", "5,", 5, true},
        ReadingCase{"CommaBeforeWordStops", "5,x", 5, true},
        ReadingCase{"CommaFirstRefused", ",5", 0, false},
        ReadingCase{"CommaOnly", ",", 0, false}, ReadingCase{"CommaThenWord", ",x", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    std::string text;
    // Index of the first character not read, counted from the start of the text with its leading
    // blanks, and 0 when there is no number.
    std::size_t end;
};

void PrintTo(const EndCase& row, std::ostream* out) {
    *out << row.name;
}

class ReadingEnd : public testing::TestWithParam<EndCase> {};

// What follows the number is where a caller reading a list of numbers goes on.
TEST_P(ReadingEnd, StopsJustAfterTheNumber) {
    EXPECT_EQ(numbers::scanLeadingNumber(GetParam().text).end, GetParam().end);
}

// In "  12 / 3" two blanks and two digits give 4. "17,5um" also gives 4, as a digit follows the
// comma, but in "5,x" the comma is left unread and the end is 1. Likewise "2em" ends before the e,
// while "2e+10m" ends at 5.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingEnd,
    testing::Values(EndCase{"NoNumber", "abc", 0}, EndCase{"Blanks", "  12 / 3", 4},
                    EndCase{"Comma", "17,5um", 4}, EndCase{"CommaNotFollowedByDigit", "5,x", 1},
                    EndCase{"Exponent", "2e+10m", 5}, EndCase{"LetterWithoutExponent", "2em", 1},
                    EndCase{"Whole", "-1.5", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts of 100,000 characters and more must neither hang nor lose the digits that decide the
// rounding.
std::string repeated(char c, std::size_t count) {
    // Parentheses matter: braces would pick the initializer-list constructor instead of count and
    // character.
    return std::string(count, c);
}

// "0.", 99,999 zeros and 15 make 1.5 times 10^-100000, which e100000 brings back to 1.5, so
// neither digits nor exponent may be cut off on their own. The nines are 10^100000 - 1; scaled by
// e-99999 they fall short of 10 by 10^-99999 and round to 10. The far 1 after 2^53 + 1 breaks the
// tie and lifts the result to 2^53 + 2.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, Reading,
    testing::Values(ReadingCase{"HalfwayFollowedByZeros",
                                "9007199254740993." + repeated('0', 100'000), 9007199254740992,
                                true},
                    ReadingCase{"HalfwayWithFarNonZeroDigit",
                                "9007199254740993." + repeated('0', 100'000) + "1",
                                9007199254740994, true},
                    ReadingCase{"HugeInteger", "1" + repeated('0', 100'000), infinity, true},
                    ReadingCase{"TinyFraction", "0." + repeated('0', 100'000) + "1", 0, true},
                    ReadingCase{"ExponentMakesUpForZeros",
                                "0." + repeated('0', 99'999) + "15e100000", 1.5, true},
                    ReadingCase{"DigitsMakeUpForExponent",
                                "15" + repeated('0', 100'000) + "e-100001", 1.5, true},
                    ReadingCase{"ManyBlanks", repeated(' ', 100'000) + "3", 3, true},
                    ReadingCase{"ManyNines", repeated('9', 100'000) + "e-99999", 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
