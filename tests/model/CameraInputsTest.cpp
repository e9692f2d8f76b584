/*
 * Pins the preset lists of the Camera page's four inputs, their order and the one chosen at the
 * start. Each preset is also put through the figures' calculation to show that the page can read
 * it. The start texts are checked against literals, which ties them to the chosen presets.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pages/model/CameraFigures.h"
#include "pages/model/CameraInputs.h"

namespace {

using namespace model::camera;

struct PresetsCase {
    const char* name;
    Input input;
    std::vector<std::string> presets;
    // Index into presets, counted from 0: for the detector format 4 is "640×512".
    int start;
};

void PrintTo(const PresetsCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraPresets : public testing::TestWithParam<PresetsCase> {};

TEST_P(CameraPresets, ListInOrderWithTheStartChosen) {
    EXPECT_EQ(presetsOf(GetParam().input), GetParam().presets);
    EXPECT_EQ(startPresetOf(GetParam().input), GetParam().start);
}

// A preset the page cannot read would greet the user with a complaint.
TEST_P(CameraPresets, EachReads) {
    for (const std::string& preset : GetParam().presets) {
        // Fresh start texts for each preset, so a complaint can only come from the preset under
        // test.
        InputTexts texts = startTexts();
        texts[GetParam().input] = preset;
        EXPECT_EQ(figuresOf(texts).status, "") << preset;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CameraPresets,
    testing::Values(
        PresetsCase{
            "DetectorFormat",
            DetectorFormat,
            {"160×120", "320×240", "384×288", "640×480", "640×512", "1024×768", "1280×1024"},
            4},
        PresetsCase{"PixelPitch", PixelPitch, {"12", "17", "25", "35"}, 1},
        PresetsCase{
            "FocalLength", FocalLength, {"15", "18", "20", "37", "40", "75", "100", "150"}, 4},
        PresetsCase{
            "PixelsOnTarget", PixelsOnTarget, {"1.5 / 6 / 12", "2 / 6 / 12", "2 / 8 / 12.8"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// These literals must change together with the start indices in the table above.
TEST(CameraStart, TextsAreTheStartPresets) {
    EXPECT_EQ(startTexts(), (InputTexts{"640×512", "17", "40", "1.5 / 6 / 12"}));
}

} // namespace
