/*
 * Checks the coverage calculation from the boxes a page starts with. Both parameterised suites
 * hand a row's entries, the start boxes and `calculate` to support::expectCase; one takes its rows
 * from the shared solving table, the other lists its own. The last test calls `solve` directly
 * with numbers.
 */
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
class CoverageSolving : public testing::TestWithParam<solving::Row> {};

TEST_P(CoveragePage, SolvesForTheUnknown) {
    support::expectCase(GetParam(), startBoxes(), &calculate);
}

TEST_P(CoverageSolving, WritesTheResult) {
    // The table row becomes a page case whose one expected change is the result text in the solved
    // box.
    const solving::Row& row = GetParam();
    support::expectCase({row.name, row.entries, writes(row.solvedBox, row.result)}, startBoxes(),
                        &calculate);
}

INSTANTIATE_TEST_SUITE_P(Table, CoverageSolving, testing::ValuesIn(solving::coverageRows()),
                         support::rowName);

// What the solving table leaves out: the messages, and a second Calculate.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CoveragePage,
    testing::Values(CoverageCase{"AgainWithoutNewChoice", {}, writes(MaxSize, "0.28"), false, 2},
                    refusal("FovWithoutNumber", {typed(Fov, "wide")}, Fov),
                    refusal("DistanceWithoutNumberWhenSolvingFov",
                            {chosen(Fov, 0), typed(TargetDistance, "nan"), chosen(MaxSize, 2)},
                            TargetDistance),
                    CoverageCase{"TwoAtResult", {chosen(Fov, 0)}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// π taken as 3.1415926 keeps tan(90°) finite.
TEST(CoverageSolve, StraightFovGivesLargeFiniteSize) {
    // Half the angle falls about 2.68e-8 short of a right angle, so its tangent is about 3.73e7.
    // Twice that at distance 1 is the 7.46e7 expected below.
    const double size = solve(MaxSize, {180, 1, 0});
    EXPECT_TRUE(std::isfinite(size));
    EXPECT_NEAR(size, 7.46e7, 0.01e7);
}

} // namespace
