/*
 * Tests the figures the Camera page derives from its four input texts. One table gives complete
 * inputs with every expected output text, including values that overflow or underflow. The other
 * replaces some of the start texts with unreadable ones and checks that only the outputs depending
 * on them go blank, while the status names what is needed. The second table takes its unblanked
 * values from the start texts, so it relies on the first for the correctness of the numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "pages/model/CameraFigures.h"

namespace {

using namespace model::camera;

using Distances = std::array<std::array<std::string, CriterionCount>, TargetCount>;
using Fov = std::array<std::string, FovAxisCount>;

// One complete set of inputs and the exact texts expected. The distances have a row for each
// feature size and a column for each pixel count, so in AtStart the "0.647" is 1.65 × 40 ÷ (17 ×
// 6).
struct FiguresCase {
    const char* name;
    InputTexts inputs;
    Distances distances;
    // Pitch in µm divided by focal length in mm gives milliradians directly: 17 ÷ 40 = 0.425, with
    // three decimals.
    std::string ifov;
    // Degrees with two decimals, for the width, the height and the diagonal of the detector in
    // that order.
    Fov fov;
};

void PrintTo(const FiguresCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraFigures : public testing::TestWithParam<FiguresCase> {};

// Compares whole Figures, so a wrong cell, IFOV or field fails the row. The empty status also
// demands that inputs with blanks, units or decimal commas are read without complaint.
TEST_P(CameraFigures, FromTheInputs) {
    const FiguresCase& row = GetParam();
    EXPECT_EQ(figuresOf(row.inputs), (Figures{row.distances, row.ifov, row.fov, ""}));
}

// Distance = feature size × focal length ÷ (pitch × pixels), the feature sizes 1.65, 2.3 and
// 4.0 m; IFOV = pitch ÷ focal length; FOV = 2 × atan(N × pitch ÷ (2000 × focal length)).
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraFigures,
    testing::Values(
        // 1.65 × 40 ÷ (17 × 1.5) = 2.5882…; 2 × atan(640 × 17 ÷ 80000) = 15.489…°.
        FiguresCase{"AtStart",
                    {"640×512", "17", "40", "1.5 / 6 / 12"},
                    {{{"2.588", "0.647", "0.324"},
                      {"3.608", "0.902", "0.451"},
                      {"6.275", "1.569", "0.784"}}},
                    "0.425",
                    {"15.49", "12.42", "19.76"}},
        // 2.3 × 25 ÷ (12 × 6) = 0.79861…; the diagonal √(640² + 512²) = 819.59… pixels.
        FiguresCase{"FinePitchShortLens",
                    {"640×512", "12", "25", "1.5 / 6 / 12"},
                    {{{"2.292", "0.573", "0.286"},
                      {"3.194", "0.799", "0.399"},
                      {"5.556", "1.389", "0.694"}}},
                    "0.480",
                    {"17.46", "14.01", "22.26"}},
        // A typed focal length: 4.0 × 9 ÷ (17 × 12) = 0.17647…; 17 ÷ 9 = 1.8888….
        FiguresCase{"WideLens",
                    {"640×480", "17", "9", "2 / 6 / 12"},
                    {{{"0.437", "0.146", "0.073"},
                      {"0.609", "0.203", "0.101"},
                      {"1.059", "0.353", "0.176"}}},
                    "1.889",
                    {"62.30", "48.77", "74.15"}},
        // 1.65 × 100 ÷ (12 × 12.8) = 1.07421875; 4.0 × 100 ÷ (12 × 2) = 16.666….
        FiguresCase{"LargeDetectorLongLens",
                    {"1280×1024", "12", "100", "2 / 8 / 12.8"},
                    {{{"6.875", "1.719", "1.074"},
                      {"9.583", "2.396", "1.497"},
                      {"16.667", "4.167", "2.604"}}},
                    "0.120",
                    {"8.78", "7.03", "11.23"}},
        // 1.65 × 15 ÷ (35 × 6) = 0.11785…; 35 ÷ 15 = 2.3333….
        FiguresCase{"SmallDetectorCoarsePitch",
                    {"160×120", "35", "15", "1.5 / 6 / 12"},
                    {{{"0.471", "0.118", "0.059"},
                      {"0.657", "0.164", "0.082"},
                      {"1.143", "0.286", "0.143"}}},
                    "2.333",
                    {"21.15", "15.94", "26.27"}},
        // 17.5 µm: 1.65 × 20 ÷ (17.5 × 2) = 0.942857…; 17.5 ÷ 20 = 0.875.
        FiguresCase{"DecimalCommaAndBlanks",
                    {" 384 x 288 ", "17,5", "20 mm", "2/8/12,8"},
                    {{{"0.943", "0.236", "0.147"},
                      {"1.314", "0.329", "0.205"},
                      {"2.286", "0.571", "0.357"}}},
                    "0.875",
                    {"19.07", "14.36", "23.72"}},
        // 1.65e308 ÷ 1.5e-308 overflows; 1e-308 ÷ 1e308 underflows to 0.
        FiguresCase{"HugeFocalLengthTinyPitch",
                    {"640×512", "1e-308", "1e308", "1.5 / 6 / 12"},
                    {{{"inf", "inf", "inf"}, {"inf", "inf", "inf"}, {"inf", "inf", "inf"}}},
                    "0.000",
                    {"0.00", "0.00", "0.00"}},
        // The IFOV overflows, and the atan of infinity is a quarter turn: a 180° field.
        FiguresCase{"TinyFocalLengthHugePitch",
                    {"640×512", "1e308", "1e-308", "1.5 / 6 / 12"},
                    {{{"0.000", "0.000", "0.000"},
                      {"0.000", "0.000", "0.000"},
                      {"0.000", "0.000", "0.000"}}},
                    "inf",
                    {"180.00", "180.00", "180.00"}},
        // The distance equation multiplies before it divides: 1.65e308 ÷ 1.5e308 = 1.1, but
        // 4.0e308 and 6e308 overflow, and infinity ÷ infinity is NaN, as on the Distance page.
        // The field of view divides first: pitch ÷ focal length = 1, 2 × atan(640 ÷ 2000).
        FiguresCase{"HugePitchAndFocalLength",
                    {"640×512", "1e308", "1e308", "1.5 / 6 / 12"},
                    {{{"1.100", "0.000", "0.000"}, {"inf", "nan", "nan"}, {"inf", "nan", "nan"}}},
                    "1.000",
                    {"35.49", "28.72", "44.57"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which outputs an input that does not read takes with it.
struct Blanked {
    // Depends on the pitch, the focal length and the pixels on target, but not on the detector
    // format.
    bool distances = false;
    // Depends on the pitch and the focal length alone.
    bool ifov = false;
    // Depends on the detector format, the pitch and the focal length, but not on the pixels on
    // target.
    bool fov = false;
};

// The texts replace those of the start one by one; inputs not named keep their start text. The
// status holds the expected complaints in page order, and is empty when all inputs read.
struct BlankingCase {
    const char* name;
    std::vector<std::pair<Input, std::string>> typed;
    Blanked blanked;
    std::string status;
};

void PrintTo(const BlankingCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraBlanking : public testing::TestWithParam<BlankingCase> {};

// Checks both directions: a dependent output must be blank, and an independent one must keep its
// start value. With "1.5 / 6" as pixels on target all nine distances go blank, while the IFOV
// stays "0.425" and the fields stay "15.49", "12.42" and "19.76".
TEST_P(CameraBlanking, OnlyTheDependentOutputs) {
    const BlankingCase& row = GetParam();
    // Starting from texts that all read ensures that only the typed inputs can cause a blank or a
    // complaint.
    InputTexts inputs = startTexts();
    for (const auto& [input, text] : row.typed)
        inputs[input] = text;
    const Figures figures = figuresOf(inputs);
    // Computed rather than written out, so a change of the start presets needs no new numbers in
    // this table.
    const Figures atStart = figuresOf(startTexts());

    for (std::size_t target = 0; target < TargetCount; ++target) {
        // Blanking covers the whole table of distances: one unreadable pixel count also blanks the
        // columns of the counts that could be read.
        for (std::size_t criterion = 0; criterion < CriterionCount; ++criterion)
            EXPECT_EQ(figures.distances[target][criterion],
                      row.blanked.distances ? blankFigure : atStart.distances[target][criterion]);
    }
    EXPECT_EQ(figures.ifov, row.blanked.ifov ? blankFigure : atStart.ifov);
    for (std::size_t axis = 0; axis < FovAxisCount; ++axis)
        EXPECT_EQ(figures.fov[axis], row.blanked.fov ? blankFigure : atStart.fov[axis]);
    // The exact text is compared, so an extra complaint, a different order or a different
    // separator fails the row.
    EXPECT_EQ(figures.status, row.status);
}

// These four sentences must match the page's messages character for character, the × sign
// included. Rows with several unreadable inputs join them with a single space.
const std::string formatNeeds =
    "Detector format: enter two whole numbers greater than 0, such as 640×512.";
const std::string pitchNeeds = "Pixel pitch: enter a number greater than 0.";
const std::string focalLengthNeeds = "Focal length: enter a number greater than 0.";
const std::string pixelsNeed =
    "Pixels on target: enter three numbers greater than 0, such as 1.5 / 6 / 12.";
// The pitch and the focal length enter all three kinds of output, so either one alone blanks
// everything.
constexpr Blanked everything{true, true, true};

// The rows cover different ways of being refused: a missing second or third number, zero, a
// negative number, letters, an empty text, and "1e999", which is beyond the range of a double. In
// PixelsOnTargetAndFormat the two inputs blank the distances and the fields between them, but the
// IFOV uses neither and stays.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CameraBlanking,
    testing::Values(
        BlankingCase{"AllRead", {}, {}, ""},
        BlankingCase{"DetectorFormat", {{DetectorFormat, "640"}}, {.fov = true}, formatNeeds},
        BlankingCase{"PixelPitch", {{PixelPitch, "0"}}, everything, pitchNeeds},
        BlankingCase{"FocalLength", {{FocalLength, "abc"}}, everything, focalLengthNeeds},
        BlankingCase{
            "PixelsOnTarget", {{PixelsOnTarget, "1.5 / 6"}}, {.distances = true}, pixelsNeed},
        // Named in page order, whatever order they were typed in.
        BlankingCase{"PixelsOnTargetAndFormat",
                     {{PixelsOnTarget, ""}, {DetectorFormat, "0×512"}},
                     {.distances = true, .fov = true},
                     formatNeeds + " " + pixelsNeed},
        BlankingCase{"PitchAndFocalLength",
                     {{FocalLength, "-40"}, {PixelPitch, "1e999"}},
                     everything,
                     pitchNeeds + " " + focalLengthNeeds},
        BlankingCase{
            "AllFour",
            {{DetectorFormat, ""}, {PixelPitch, ""}, {FocalLength, ""}, {PixelsOnTarget, ""}},
            everything,
            formatNeeds + " " + pitchNeeds + " " + focalLengthNeeds + " " + pixelsNeed}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
