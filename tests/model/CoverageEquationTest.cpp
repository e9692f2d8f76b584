#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CalculationSupport.h"
#include "pages/model/CoverageEquation.h"

namespace {

using namespace model::coverage;
using support::chosen;
using support::refusal;
using support::typed;
using support::writes;

using CoverageCase = support::PageCase;

class CoveragePage : public testing::TestWithParam<CoverageCase> {};

TEST_P(CoveragePage, SolvesForTheUnknown) {
    support::expectCase(GetParam(), startBoxes(), &calculate);
}

// At start: FOV 16°, target distance 1 m, the max size at "Result".
INSTANTIATE_TEST_SUITE_P(
    Boxes, CoveragePage,
    testing::Values(
        CoverageCase{"AtStart", {}, writes(MaxSize, "0.28")},
        CoverageCase{"AgainWithoutNewChoice", {}, writes(MaxSize, "0.28"), false, 2},
        CoverageCase{"Fov",
                     {chosen(Fov, 0), chosen(TargetDistance, 3), chosen(MaxSize, 2)},
                     writes(Fov, "11.42")},
        CoverageCase{"TargetDistance",
                     {chosen(Fov, 2), chosen(TargetDistance, 0), chosen(MaxSize, 2)},
                     writes(TargetDistance, "9.51")},
        CoverageCase{"AllPresetsOverwriteMaxSize",
                     {chosen(Fov, 2), chosen(TargetDistance, 3), chosen(MaxSize, 3)},
                     writes(MaxSize, "2.10")},
        CoverageCase{"RightAngle", {chosen(Fov, 0), chosen(MaxSize, 2)}, writes(Fov, "90.00")},
        CoverageCase{"NegativeFov", {typed(Fov, "-16")}, writes(MaxSize, "-0.28")},
        // 2 × tan(8°) × 2.5 = 0.7027…
        CoverageCase{"DecimalCommaDistance", {typed(TargetDistance, "2,5")}, writes(MaxSize, "0.70")},
        refusal("FovWithoutNumber", {typed(Fov, "wide")}, Fov),
        refusal("DistanceWithoutNumberWhenSolvingFov",
                {chosen(Fov, 0), typed(TargetDistance, "nan"), chosen(MaxSize, 2)}, TargetDistance),
        CoverageCase{
            "UnknownWithoutNumberIsNotRead", {typed(MaxSize, "wide")}, writes(MaxSize, "0.28")},
        // atan(∞) = π/2 exactly, while the page divides by 3.1415926: 180.0000048…
        CoverageCase{"ZeroDistanceGivesStraightAngle",
                     {chosen(Fov, 0), typed(TargetDistance, "0"), chosen(MaxSize, 2)},
                     writes(Fov, "180.00")},
        CoverageCase{"ZeroFovDistance",
                     {typed(Fov, "0"), chosen(TargetDistance, 0), chosen(MaxSize, 2)},
                     writes(TargetDistance, "inf")},
        CoverageCase{"TwoAtResult", {chosen(Fov, 0)}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// π taken as 3.1415926 keeps tan(90°) finite.
TEST(CoverageSolve, StraightFovGivesLargeFiniteSize) {
    const double size = solve(MaxSize, {180, 1, 0});
    EXPECT_TRUE(std::isfinite(size));
    EXPECT_NEAR(size, 7.46e7, 0.01e7);
}

} // namespace
