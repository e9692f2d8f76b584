#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalculationSupport.h"
#include "pages/model/IfovEquation.h"

namespace {

using namespace model::ifov;
using support::chosen;
using support::typed;

using IfovCase = support::PageCase;

class IfovPage : public testing::TestWithParam<IfovCase> {};

TEST_P(IfovPage, SolvesInTwoSteps) {
    support::expectCase(GetParam(), startBoxes(), &calculate);
}

support::Steps writes(const std::string& ifov, Quantity unknown, std::string text) {
    return {{{FirstIfov, ifov}, {SecondIfov, ifov}}, {{unknown, std::move(text)}}};
}

// At start: pitch 35, focal length 40, 320 pixels, the FOV at "Result".
INSTANTIATE_TEST_SUITE_P(
    Boxes, IfovPage,
    testing::Values(
        // 320 × 0.875 ÷ 17.45 = 16.05…
        IfovCase{"AtStart", {}, writes("0.875", Fov, "16.0")},
        // 16 × 17.45 ÷ 320 = 0.8725, and 0.9 × 40.
        IfovCase{"PixelPitch",
                 {chosen(Fov, 1), chosen(PixelPitch, 0)},
                 writes("0.9", PixelPitch, "36.000")},
        IfovCase{"FocalLength",
                 {chosen(Fov, 1), chosen(FocalLength, 0)},
                 writes("0.9", FocalLength, "38.889")},
        // 16 × 17.45 ÷ 0.875 = 319.08…
        IfovCase{"Pixels", {chosen(Fov, 1), chosen(Pixels, 0)}, writes("0.875", Pixels, "319.1")},
        // 319.1 × 0.875 ÷ 17.45 = 16.001…
        IfovCase{"PixelsThenFovAgain",
                 {chosen(Fov, 1), chosen(Pixels, 0)},
                 writes("0.875", Fov, "16.0"),
                 false,
                 2},
        // 12 × 17.45 ÷ 640 = 0.327…, and 35 ÷ 0.3.
        IfovCase{"FocalLengthFromRoundedIfov",
                 {chosen(Fov, 2), chosen(Pixels, 5), chosen(FocalLength, 0)},
                 writes("0.3", FocalLength, "116.667")},
        IfovCase{"IfovRoundedToZero",
                 {typed(Fov, "1"), chosen(Pixels, 5), chosen(PixelPitch, 0)},
                 writes("0.0", PixelPitch, "0.000")},
        IfovCase{"DivisionByRoundedZeroIfov",
                 {typed(Fov, "1"), chosen(Pixels, 5), chosen(FocalLength, 0)},
                 writes("0.0", FocalLength, "inf")},
        // 5 ÷ 80 = 0.0625 exactly; 320 × 0.063 ÷ 17.45 = 1.155…, where 0.0625 would give 1.146….
        IfovCase{"ExactHalfIfovReadBackRounded",
                 {typed(PixelPitch, "5"), typed(FocalLength, "80")},
                 writes("0.063", Fov, "1.2")},
        // "inf" reads back as 0.
        IfovCase{
            "InfiniteIfovReadsBackAsZero", {typed(FocalLength, "0")}, writes("inf", Fov, "0.0")},
        IfovCase{"TwoAtResult", {chosen(PixelPitch, 0)}, {}, true},
        IfovCase{"IfovBoxAtResultSolvesFov",
                 {chosen(Fov, 1), chosen(FirstIfov, 0)},
                 writes("0.875", Fov, "16.0")},
        IfovCase{"BothIfovBoxesAtResult",
                 {chosen(Fov, 1), chosen(FirstIfov, 0), chosen(SecondIfov, 0)},
                 {},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IfovStart, PresetsAndSelections) {
    const Boxes boxes = startBoxes();
    const std::vector<std::vector<std::string>> items{
        {"Result", "17", "25", "35"},
        {"Result", "15", "18", "20", "37", "40", "75", "100", "150"},
        {"Result", "0.44", "0.875"},
        {"Result", "0.44", "0.875"},
        {"Result", "384", "320", "288", "240", "640", "480"},
        {"Result", "16", "12"}};
    const std::vector<int> selections{3, 5, 2, 2, 2, 0};
    for (std::size_t box = 0; box < QuantityCount; ++box) {
        EXPECT_EQ(boxes[box].items(), items[box]) << "box " << box;
        EXPECT_EQ(boxes[box].selection(), selections[box]) << "box " << box;
    }
}

} // namespace
