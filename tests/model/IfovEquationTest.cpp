/*
 * Checks the IFOV calculation, which changes the page in two steps: the IFOV goes into both of its
 * boxes, then the result goes into the box of the unknown. Rows from the shared solving table and
 * rows listed here both run through support::expectCase from the start boxes.
 */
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
class IfovSolving : public testing::TestWithParam<solving::Row> {};

// In the row that calculates twice, the first run solves for the pixels and writes them as text,
// so that box leaves "Result". The second run then finds no box at "Result" and falls back to the
// field of view.
TEST_P(IfovPage, SolvesInTwoSteps) {
    support::expectCase(GetParam(), startBoxes(), &calculate);
}

// Builds the two steps in the order in which they must happen. Both IFOV boxes get the same text,
// such as 0.875 from 35 ÷ 40 with the start presets, and the unknown follows in a step of its own.
support::Steps writes(const std::string& ifov, Quantity unknown, std::string text) {
    return {{{FirstIfov, ifov}, {SecondIfov, ifov}}, {{unknown, std::move(text)}}};
}

TEST_P(IfovSolving, WritesTheIfovThenTheResult) {
    // `solvedBox` needs the cast below because `writes` takes the unknown as a Quantity.
    const solving::Row& row = GetParam();
    support::expectCase(
        {row.name, row.entries, writes(row.ifov, static_cast<Quantity>(row.solvedBox), row.result)},
        startBoxes(), &calculate);
}

INSTANTIATE_TEST_SUITE_P(Table, IfovSolving, testing::ValuesIn(solving::ifovRows()),
                         support::rowName);

// What the solving table leaves out: the messages, a second Calculate, and the IFOV boxes, which
// a user cannot change.
INSTANTIATE_TEST_SUITE_P(
    Boxes, IfovPage,
    testing::Values(
        // 319.1 × 0.875 ÷ 17.45 = 16.001…
        IfovCase{"PixelsThenFovAgain",
                 {chosen(Fov, 1), chosen(Pixels, 0)},
                 writes("0.875", Fov, "16.0"),
                 false,
                 2},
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
        refusal("FovWithoutNumber", {typed(Fov, "abc"), chosen(PixelPitch, 0)}, Fov),
        refusal("FocalLengthInfinity", {typed(FocalLength, "inf")}, FocalLength),
        // The pitch comes first in examination order.
        refusal("FirstInExaminationOrder",
                {typed(Pixels, ""), typed(PixelPitch, "Result"), chosen(Fov, 1),
                 chosen(FocalLength, 0)},
                PixelPitch)),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
