/*
 * Pins down how texts typed for the camera are turned into numbers. Four readers are covered: a
 * detector format, a number at the front of a text, a number that must stand alone, and three
 * pixel counts. A row pairs a text with the value expected, or with an empty optional where the
 * reader must refuse it, and one test body per table compares the two optionals. Accepted and
 * refused texts so go through the same assertion. The tables also show where the readers differ: a
 * unit behind the number passes for the leading number and is refused by the other three.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "pages/model/CameraReading.h"

namespace model::camera {

// GoogleTest finds PrintTo by argument-dependent lookup, so this overload has to stand in the
// namespace of DetectorSize. Moved to the unnamed namespace below, it would no longer be found
// when a failed comparison prints a size.
void PrintTo(const DetectorSize& size, std::ostream* out) {
    *out << size.width << "×" << size.height;
}

} // namespace model::camera

namespace {

using namespace model::camera;

// An empty `value` means that the reader must refuse the text. `name` ends up in the test's name,
// where GoogleTest takes letters, digits and underscores, and two rows of one table must not share
// it.
template <class Value> struct ReadingCase {
    const char* name;
    std::string text;
    std::optional<Value> value;
};

template <class Value> void PrintTo(const ReadingCase<Value>& row, std::ostream* out) {
    *out << row.name;
}

// The generic parameter lets one lambda name the rows of each table here, whatever their value
// type. The first row below runs as Texts/CameraDetectorFormat.ReadsWidthAndHeight/TimesSign.
const auto rowName = [](const auto& info) { return std::string(info.param.name); };

using FormatCase = ReadingCase<DetectorSize>;
class CameraDetectorFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(CameraDetectorFormat, ReadsWidthAndHeight) {
    EXPECT_EQ(readDetectorFormat(GetParam().text), GetParam().value);
}

// Width and height run from 1 to 1'000'000, both ends included. Twenty nines do not fit into 64
// bits and must be refused, not wrapped to a small number. Blanks may stand around the numbers and
// the sign but cannot replace the sign, and leading zeros are dropped, which makes 000 a zero and
// so a refusal.
INSTANTIATE_TEST_SUITE_P(
    Texts, CameraDetectorFormat,
    testing::Values(FormatCase{"TimesSign", "640×512", DetectorSize{640, 512}},
                    FormatCase{"SmallX", "640x512", DetectorSize{640, 512}},
                    FormatCase{"CapitalX", "640X512", DetectorSize{640, 512}},
                    FormatCase{"Star", "640*512", DetectorSize{640, 512}},
                    FormatCase{"Blanks", " \t1280 × 1024 ", DetectorSize{1280, 1024}},
                    FormatCase{"LeadingZeros", "0640x0512", DetectorSize{640, 512}},
                    FormatCase{"Largest", "1000000x1000000", DetectorSize{1'000'000, 1'000'000}},
                    FormatCase{"BeyondLargest", "1000001x512", std::nullopt},
                    FormatCase{"WouldOverflow", "99999999999999999999x512", std::nullopt},
                    FormatCase{"Empty", "", std::nullopt}, FormatCase{"Word", "abc", std::nullopt},
                    FormatCase{"OneNumber", "640", std::nullopt},
                    FormatCase{"NoHeight", "640×", std::nullopt},
                    FormatCase{"NoWidth", "×512", std::nullopt},
                    FormatCase{"ZeroWidth", "0×512", std::nullopt},
                    FormatCase{"ZeroHeight", "640×000", std::nullopt},
                    FormatCase{"Negative", "-640×512", std::nullopt},
                    FormatCase{"Plus", "+640×512", std::nullopt},
                    FormatCase{"DecimalPoint", "640.0×512", std::nullopt},
                    FormatCase{"Exponent", "6.4e2×512", std::nullopt},
                    FormatCase{"BlankInsteadOfSign", "640 512", std::nullopt},
                    FormatCase{"ThreeNumbers", "640×512×3", std::nullopt},
                    FormatCase{"TwoSigns", "640x×512", std::nullopt},
                    FormatCase{"WordBehind", "640×512 px", std::nullopt}),
    rowName);

using NumberCase = ReadingCase<double>;
class CameraLeadingNumber : public testing::TestWithParam<NumberCase> {};

// The pixel pitch and the focal length.
TEST_P(CameraLeadingNumber, ReadsAPositiveFiniteNumber) {
    // Compared without a tolerance: the text must give the very double that the row's literal
    // stands for.
    EXPECT_EQ(readLeadingNumber(GetParam().text), GetParam().value);
}

// The reader stops at the end of the number, so 17um gives 17. The limits are those of a double:
// 1e-308 lies below the smallest normal value and still counts as positive, 1e-400 becomes zero
// and is refused like a typed 0, and 1e999 lies beyond the largest value.
INSTANTIATE_TEST_SUITE_P(
    Texts, CameraLeadingNumber,
    testing::Values(NumberCase{"Whole", "17", 17}, NumberCase{"Blanks", "  40 ", 40},
                    NumberCase{"DecimalComma", "17,5", 17.5}, NumberCase{"UnitBehind", "17um", 17},
                    NumberCase{"Exponent", "1e308", 1e308}, NumberCase{"Tiny", "1e-308", 1e-308},
                    NumberCase{"Empty", "", std::nullopt}, NumberCase{"Word", "abc", std::nullopt},
                    NumberCase{"Zero", "0", std::nullopt},
                    NumberCase{"MinusZero", "-0", std::nullopt},
                    NumberCase{"Negative", "-17", std::nullopt},
                    NumberCase{"UnderflowsToZero", "1e-400", std::nullopt},
                    NumberCase{"Overflows", "1e999", std::nullopt},
                    NumberCase{"Infinity", "inf", std::nullopt}),
    rowName);

class CameraNumberAlone : public testing::TestWithParam<NumberCase> {};

// Each of the pixels on target, and each number of an address.
TEST_P(CameraNumberAlone, ReadsOnlyANumberBetweenBlanks) {
    EXPECT_EQ(readNumberAlone(GetParam().text), GetParam().value);
}

// Both 6e and 0x10 begin with a digit that could be read by itself, so they are refused for what
// stands behind it. The second must not come out as 16 either.
INSTANTIATE_TEST_SUITE_P(Texts, CameraNumberAlone,
                         testing::Values(NumberCase{"Number", "12.8", 12.8},
                                         NumberCase{"Blanks", " 6 ", 6},
                                         NumberCase{"WordBehind", "6 px", std::nullopt},
                                         NumberCase{"ExponentLetterOnly", "6e", std::nullopt},
                                         NumberCase{"HexadecimalPrefix", "0x10", std::nullopt},
                                         NumberCase{"Empty", "", std::nullopt}),
                         rowName);

using PixelsCase = ReadingCase<PixelsPerCriterion>;
class CameraPixelsOnTarget : public testing::TestWithParam<PixelsCase> {};

TEST_P(CameraPixelsOnTarget, ReadsThreeNumbers) {
    EXPECT_EQ(readPixelsOnTarget(GetParam().text), GetParam().value);
}

// There must be exactly three parts, and one bad part refuses the whole text. A comma inside a
// part is a decimal comma, so 1,5 is 1.5 and commas cannot separate the parts. A d marks an
// exponent as an e does: 1.2d1 is 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, CameraPixelsOnTarget,
    testing::Values(PixelsCase{"Preset", "1.5 / 6 / 12", PixelsPerCriterion{1.5, 6, 12}},
                    PixelsCase{"NoBlanks", "2/8/12.8", PixelsPerCriterion{2, 8, 12.8}},
                    PixelsCase{"UnevenBlanks", " \t2 /8/ 12.8  ", PixelsPerCriterion{2, 8, 12.8}},
                    PixelsCase{"DecimalComma", "1,5 / 6 / 12", PixelsPerCriterion{1.5, 6, 12}},
                    PixelsCase{"Exponent", "1e0 / 6E0 / 1.2d1", PixelsPerCriterion{1, 6, 12}},
                    PixelsCase{"Empty", "", std::nullopt}, PixelsCase{"Word", "abc", std::nullopt},
                    PixelsCase{"Two", "1.5 / 6", std::nullopt},
                    PixelsCase{"Four", "1.5 / 6 / 12 / 24", std::nullopt},
                    PixelsCase{"EmptyPart", "1.5 / / 12", std::nullopt},
                    PixelsCase{"Zero", "1.5 / 0 / 12", std::nullopt},
                    PixelsCase{"Negative", "1.5 / -6 / 12", std::nullopt},
                    PixelsCase{"Overflows", "1.5 / 6 / 1e999", std::nullopt},
                    PixelsCase{"WordBehind", "1.5 / 6 / 12 px", std::nullopt},
                    PixelsCase{"BlankInsteadOfSlash", "1.5 6 / 12", std::nullopt},
                    PixelsCase{"Commas", "1.5, 6, 12", std::nullopt}),
    rowName);

TEST(CameraPixelsOnTargetInAddress, ReadsWithItsOwnSeparator) {
    // The extra parentheses keep the preprocessor from splitting the braced value at its commas
    // into further macro arguments.
    EXPECT_EQ(readPixelsOnTarget("1.5_6_12", '_'), (PixelsPerCriterion{1.5, 6, 12}));
    // The separator passed in replaces the slash; it is not accepted beside it.
    EXPECT_EQ(readPixelsOnTarget("1.5/6/12", '_'), std::nullopt);
}

} // namespace
