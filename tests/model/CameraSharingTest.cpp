/*
 * Checks the two forms in which the camera inputs are passed on: a text for a person to read, and
 * an address fragment that can be turned back into inputs. The text is built from the inputs as
 * typed together with the figures computed from them. The fragment is built from the numbers read
 * out of the inputs, so different spellings of one number end up the same. The round trip sends
 * inputs through the fragment writer and then the fragment reader, and compares both the texts and
 * the figures. Inputs that do not read give an empty fragment, and a fragment that does not read
 * gives no inputs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "pages/model/CameraSharing.h"

namespace {

using namespace model::camera;

const auto rowName = [](const auto& info) { return std::string(info.param.name); };

struct ShareTextCase {
    const char* name;
    InputTexts inputs;
    std::string text;
};

// Without this overload GoogleTest would print a row as its raw bytes; the name tells which row
// failed.
void PrintTo(const ShareTextCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraShareText : public testing::TestWithParam<ShareTextCase> {};

// The figures come from the same inputs that are passed beside them. The share text needs both: it
// repeats the inputs as typed and takes the table from the figures.
TEST_P(CameraShareText, ForAPersonToRead) {
    const ShareTextCase& row = GetParam();
    EXPECT_EQ(shareText(row.inputs, figuresOf(row.inputs)), row.text);
}

// In the first row 17 ÷ 40 gives the IFOV of 0.425, and 1.65 ÷ 0.425 ÷ 1.5 gives 2.588 km for
// detecting a human. In the second row the third pixel count is missing, which turns the whole
// distance table into dashes, even the columns whose counts were typed. The IFOV, 17.5 ÷ 40 =
// 0.4375, and the field of view do not depend on the pixels and are still written.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CameraShareText,
    testing::Values(
        ShareTextCase{"AtStart", startTexts(),
                      "VelkCalc — Camera\n"
                      "Detector format, pixels: 640×512\n"
                      "Pixel pitch, µm: 17\n"
                      "Focal length, mm: 40\n"
                      "Pixels on target (Detection / Recognition / Identification): 1.5 / 6 / 12\n"
                      "\n"
                      "Distance, km   Detection  Recognition  Identification\n"
                      "Human 1.65 m       2.588        0.647           0.324\n"
                      "Vehicle 2.3 m      3.608        0.902           0.451\n"
                      "Vessel 4.0 m       6.275        1.569           0.784\n"
                      "\n"
                      "IFOV, mrad: 0.425\n"
                      "Field of view from lens geometry, degrees: 15.49 × 12.42, diagonal 19.76\n"},
        // The inputs as typed, the blanks as the page shows them, and what is missing.
        // 2 × atan(640 × 17.5 ÷ 80000) = 15.943…°.
        ShareTextCase{
            "PixelsOnTargetMissing",
            {"640x512", "17,5", "40", "1.5 / 6"},
            "VelkCalc — Camera\n"
            "Detector format, pixels: 640x512\n"
            "Pixel pitch, µm: 17,5\n"
            "Focal length, mm: 40\n"
            "Pixels on target (Detection / Recognition / Identification): 1.5 / 6\n"
            "\n"
            "Distance, km   Detection  Recognition  Identification\n"
            "Human 1.65 m           —            —               —\n"
            "Vehicle 2.3 m          —            —               —\n"
            "Vessel 4.0 m           —            —               —\n"
            "\n"
            "IFOV, mrad: 0.438\n"
            "Field of view from lens geometry, degrees: 15.94 × 12.78, diagonal 20.33\n"
            "\n"
            "Pixels on target: enter three numbers greater than 0, such as 1.5 / 6 / 12.\n"}),
    rowName);

struct FragmentCase {
    const char* name;
    InputTexts inputs;
    // Empty when the inputs cannot be passed on as an address.
    std::string fragment;
};

void PrintTo(const FragmentCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraFragmentOf : public testing::TestWithParam<FragmentCase> {};

// The figures as the page read them, not the texts as typed.
TEST_P(CameraFragmentOf, WritesTheReadFigures) {
    EXPECT_EQ(fragmentOf(GetParam().inputs), GetParam().fragment);
}

// The parts are format, pitch, focal length and pixels, with slashes between them and underscores
// inside the last. Numbers keep at most 15 significant digits, so 0.1234567890123456789 becomes
// 0.123456789012346, and 1e2 mm is written as 100 without its unit. One input that does not read
// empties the whole fragment instead of leaving a gap in it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CameraFragmentOf,
    testing::Values(FragmentCase{"AtStart", startTexts(), "camera=640x512/17/40/1.5_6_12"},
                    FragmentCase{"AsTyped",
                                 {" 1280 * 1024 ", "17,5", "1e2 mm", " 2/ 8 /12,8"},
                                 "camera=1280x1024/17.5/100/2_8_12.8"},
                    FragmentCase{"FifteenDigits",
                                 {"640×512", "0.1234567890123456789", "1e-7", "1.5 / 6 / 1e300"},
                                 "camera=640x512/0.123456789012346/1e-07/1.5_6_1e+300"},
                    FragmentCase{"InputDoesNotRead", {"640×512", "17", "40", "1.5 / 6"}, ""},
                    // Written with 15 digits, the largest double rounds up beyond the largest.
                    FragmentCase{"WouldNotReadBack",
                                 {"640×512", "1.7976931348623157e308", "40", "1.5 / 6 / 12"},
                                 ""}),
    rowName);

struct RoundTripCase {
    const char* name;
    InputTexts inputs;
    // The inputs as the fragment reader spells them, which may differ from what was typed.
    InputTexts back;
};

void PrintTo(const RoundTripCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// An address passed on opens the page with the figures its sender saw.
TEST_P(CameraRoundTrip, KeepsTheFigures) {
    const RoundTripCase& row = GetParam();
    const std::optional<InputTexts> back = inputsFromFragment(fragmentOf(row.inputs));
    // Has to stop the test here, because dereferencing an empty optional in the next lines would
    // be undefined behaviour.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, row.back);
    // Compared with the figures of the inputs as first typed, not with those of `row.back`. This
    // shows that respelling 17,5 as 17.5 changed nothing that is computed from it.
    EXPECT_EQ(figuresOf(*back), figuresOf(row.inputs));
}

// The texts come back in one spelling: a times sign without blanks in the format, a decimal point,
// no unit, and blanks around the slashes of the pixels. In the last row 5e-324 is the smallest
// positive double. Its 15 digits, 4.94065645841247e-324, look different but read back as the same
// double.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CameraRoundTrip,
    testing::Values(RoundTripCase{"AtStart", startTexts(), startTexts()},
                    RoundTripCase{"TypedFreely",
                                  {" 1280 * 1024 ", "17,5", "1e2 mm", " 2/ 8 /12,8"},
                                  {"1280×1024", "17.5", "100", "2 / 8 / 12.8"}},
                    RoundTripCase{
                        "Extremes",
                        {"1000000x1", "1e-308", "1e308", "1e-300 / 5e-324 / 1.5"},
                        {"1000000×1", "1e-308", "1e+308", "1e-300 / 4.94065645841247e-324 / 1.5"}}),
    rowName);

struct FromFragmentCase {
    const char* name;
    std::string fragment;
    std::optional<InputTexts> inputs;
};

void PrintTo(const FromFragmentCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraFromFragment : public testing::TestWithParam<FromFragmentCase> {};

TEST_P(CameraFromFragment, GivesTheBoxTextsOrNothing) {
    EXPECT_EQ(inputsFromFragment(GetParam().fragment), GetParam().inputs);
}

// Long enough to be refused for its length alone: the pixels' last number padded with zeros.
std::string fragmentOfLength(std::size_t length) {
    // This start is 27 characters long, so a length of 200 puts 171 zeros before the final 12, and
    // the number still reads as 12. `length` must be at least 29: the subtraction is unsigned and
    // would wrap below that.
    const std::string start = "camera=640x512/17/40/1.5_6_";
    return start + std::string(length - start.size() - 2, '0') + "12";
}

// Reading is stricter here than in the boxes: the decimal comma, the times sign, the star, blanks
// and units are refused, although a box takes them. A capital X, a plus sign, leading or trailing
// zeros and exponents pass and come back respelled, so 17.50 becomes 17.5. The prefix is compared
// with its case and without a leading hash. A fragment may have 200 characters, and 201 are too
// many even if the numbers in it would read.
INSTANTIATE_TEST_SUITE_P(
    Fragments, CameraFromFragment,
    testing::Values(
        FromFragmentCase{"AtStart", "camera=640x512/17/40/1.5_6_12", startTexts()},
        FromFragmentCase{"WrittenAsThePageWrites", "camera=1280X1024/17.50/1e2/+2_08_12.8e0",
                         InputTexts{"1280×1024", "17.5", "100", "2 / 8 / 12.8"}},
        FromFragmentCase{"LongestAllowed", fragmentOfLength(200), startTexts()},
        FromFragmentCase{"Empty", "", std::nullopt},
        FromFragmentCase{"PrefixOnly", "camera=", std::nullopt},
        FromFragmentCase{"WithHash", "#camera=640x512/17/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"OtherPrefix", "Camera=640x512/17/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"ThreeParts", "camera=640x512/17/40", std::nullopt},
        FromFragmentCase{"FiveParts", "camera=640x512/17/40/1.5_6_12/9", std::nullopt},
        FromFragmentCase{"TwoCriteria", "camera=640x512/17/40/1.5_6", std::nullopt},
        FromFragmentCase{"FourCriteria", "camera=640x512/17/40/1.5_6_12_24", std::nullopt},
        FromFragmentCase{"ZeroWidth", "camera=0x512/17/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"ZeroPitch", "camera=640x512/0/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"NegativeFocalLength", "camera=640x512/17/-40/1.5_6_12", std::nullopt},
        FromFragmentCase{"Overflow", "camera=640x512/1e999/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"Infinity", "camera=640x512/17/inf/1.5_6_12", std::nullopt},
        FromFragmentCase{"UnitBehind", "camera=640x512/17um/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"SecondEquals", "camera=640x512/17=/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"Blank", "camera=640x512/17/40/1.5_6_12 ", std::nullopt},
        FromFragmentCase{"DecimalComma", "camera=640x512/17,5/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"TimesSign", "camera=640×512/17/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"Star", "camera=640*512/17/40/1.5_6_12", std::nullopt},
        FromFragmentCase{"PercentEscape", "camera=640x512/17/40/1.5_6_12%3C", std::nullopt},
        FromFragmentCase{"Script", "<script>", std::nullopt},
        FromFragmentCase{"Quote", "camera=640x512/17/40/1.5_6_12\"", std::nullopt},
        FromFragmentCase{"JavaScript", "javascript:alert(1)", std::nullopt},
        FromFragmentCase{"TooLong", fragmentOfLength(201), std::nullopt},
        FromFragmentCase{"FarTooLong", fragmentOfLength(300), std::nullopt}),
    rowName);

} // namespace
