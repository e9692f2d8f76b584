#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalculationSupport.h"
#include "pages/model/IfovEquation.h"

namespace {

using namespace model::ifov;
using support::chosen;
using support::refusal;
using support::typed;

using IfovCase = support::PageCase;

class IfovPage : public testing::TestWithParam<IfovCase> {};

TEST_P(IfovPage, SolvesInTwoSteps) {
    support::expectCase(GetParam(), startBoxes(), &calculate);
}

support::Steps writes(const std::string& ifov, Quantity unknown, std::string text) {
    return {{{FirstIfov, ifov}, {SecondIfov, ifov}}, {{unknown, std::move(text)}}};
}

// At start: pitch 35, focal length 40, 320 pixels, the FOV at "Result". The IFOV is shown with
// three decimals whichever row yields it, and the other row works on it unrounded.
INSTANTIATE_TEST_SUITE_P(
    Boxes, IfovPage,
    testing::Values(
        // 35 ÷ 40 = 0.875; 320 × 0.875 ÷ 17.45 = 16.05…
        IfovCase{"AtStart", {}, writes("0.875", Fov, "16.0")},
        // 16 × 17.45 ÷ 320 = 0.8725, as a double 0.87249999…; 0.8725 × 40 = 34.9.
        IfovCase{"PixelPitch",
                 {chosen(Fov, 1), chosen(PixelPitch, 0)},
                 writes("0.872", PixelPitch, "34.900")},
        // 35 ÷ 0.8725 = 40.1146…
        IfovCase{"FocalLength",
                 {chosen(Fov, 1), chosen(FocalLength, 0)},
                 writes("0.872", FocalLength, "40.115")},
        // 16 × 17.45 ÷ 0.875 = 319.08…
        IfovCase{"Pixels", {chosen(Fov, 1), chosen(Pixels, 0)}, writes("0.875", Pixels, "319.1")},
        // 17 ÷ 150 = 0.11333…; 16 × 17.45 ÷ 0.11333… = 2463.52…
        IfovCase{"PixelsFromLongLens",
                 {chosen(PixelPitch, 1), chosen(FocalLength, 8), chosen(Fov, 1), chosen(Pixels, 0)},
                 writes("0.113", Pixels, "2463.5")},
        // 319.1 × 0.875 ÷ 17.45 = 16.001…
        IfovCase{"PixelsThenFovAgain",
                 {chosen(Fov, 1), chosen(Pixels, 0)},
                 writes("0.875", Fov, "16.0"),
                 false,
                 2},
        // 12 × 17.45 ÷ 640 = 0.32718…; 35 ÷ 0.32718… = 106.9723…, not 35 ÷ 0.3.
        IfovCase{"FocalLengthFromUnroundedIfov",
                 {chosen(Fov, 2), chosen(Pixels, 5), chosen(FocalLength, 0)},
                 writes("0.327", FocalLength, "106.972")},
        // 17.45 ÷ 640 = 0.027265…: small, but not rounded away.
        IfovCase{"SmallIfovPixelPitch",
                 {typed(Fov, "1"), chosen(Pixels, 5), chosen(PixelPitch, 0)},
                 writes("0.027", PixelPitch, "1.091")},
        IfovCase{"SmallIfovFocalLength",
                 {typed(Fov, "1"), chosen(Pixels, 5), chosen(FocalLength, 0)},
                 writes("0.027", FocalLength, "1283.668")},
        // 5 ÷ 80 = 0.0625 exactly, shown 0.063; 320 × 0.0625 ÷ 17.45 = 1.146…
        IfovCase{"ExactHalfIfovShownRoundedUsedExact",
                 {typed(PixelPitch, "5"), typed(FocalLength, "80")},
                 writes("0.063", Fov, "1.1")},
        IfovCase{"ZeroFocalLength", {typed(FocalLength, "0")}, writes("inf", Fov, "inf")},
        // 15.6 × 17.45 ÷ 320 = 0.85068…; 35 ÷ 0.85068… = 41.1428…
        IfovCase{"DecimalCommaFov",
                 {typed(Fov, "15,6"), chosen(FocalLength, 0)},
                 writes("0.851", FocalLength, "41.143")},
        IfovCase{"TwoAtResult", {chosen(PixelPitch, 0)}, {}, true},
        IfovCase{"IfovBoxAtResultSolvesFov",
                 {chosen(Fov, 1), chosen(FirstIfov, 0)},
                 writes("0.875", Fov, "16.0")},
        IfovCase{"BothIfovBoxesAtResult",
                 {chosen(Fov, 1), chosen(FirstIfov, 0), chosen(SecondIfov, 0)},
                 {},
                 true},
        // What the IFOV boxes hold is never read: an "inf" left there is not refused.
        IfovCase{"IfovBoxesAreNotRead",
                 {typed(FirstIfov, "inf"), typed(SecondIfov, "")},
                 writes("0.875", Fov, "16.0")},
        IfovCase{"FovWithoutNumberIsNotReadWhenSolvedFor",
                 {typed(Fov, "abc")},
                 writes("0.875", Fov, "16.0")},
        refusal("FovWithoutNumber", {typed(Fov, "abc"), chosen(PixelPitch, 0)}, Fov),
        refusal("FocalLengthInfinity", {typed(FocalLength, "inf")}, FocalLength),
        // The pitch comes first in examination order.
        refusal("FirstInExaminationOrder",
                {typed(Pixels, ""), typed(PixelPitch, "Result"), chosen(Fov, 1),
                 chosen(FocalLength, 0)},
                PixelPitch)),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
