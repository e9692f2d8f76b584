/*
 * Checks the coverage page from its start state through solving, refusal and repeated calculation.
 * The box that shows "Result" is the one to be solved, and the calculation replaces that item with
 * typed text. Solving rows come from a shared table and start the calculation with Return, while
 * the other tests click the button.
 */
#include <gtest/gtest.h>

#include "PageCase.h"
#include "Rows.h"
#include "numbers/LeadingNumber.h"
#include "pages/CoveragePage.h"
#include "tests/solving/Solving.h"

namespace behaviour {
namespace {

using Strings = std::vector<std::string>;

// Escape, and the message that only one box may be the result: EveryPageCases.cpp.
class CoveragePage : public PageCase<pages::CoveragePage> {
protected:
    // The order is FOV, distance, size, as the expected lists rely on.
    std::vector<BoxState> allBoxes() {
        return states({"fovBox", "targetDistanceBox", "maxSizeBox"});
    }
};

TEST_F(CoveragePage, StartsWithThePresetsAndAskingForTheMaxSize) {
    EXPECT_EQ(allBoxes(), (std::vector<BoxState>{{1, "16"}, {1, "1"}, {0, "Result"}}));
}

// The boxes in the model's order.
constexpr const char* coverageBoxes[] = {"fovBox", "targetDistanceBox", "maxSizeBox"};

using CoverageSolving = WithRows<CoveragePage, solving::Row>;

// solvedBox is an index into coverageBoxes, so 2 means the max size. The order of that array
// decides which box is checked.
TEST_P(CoverageSolving, WritesTheResult) {
    const solving::Row& row = GetParam();
    enter(row.entries, coverageBoxes);
    driver().pressKey(control("fovBox"), Key::Return);
    EXPECT_EQ(stateOf(box(coverageBoxes[row.solvedBox])), (BoxState{-1, row.result}));
    EXPECT_EQ(messageTexts(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Table, CoverageSolving, testing::ValuesIn(solving::coverageRows()),
                         RowName{});

using CoverageRefusal = WithRows<CoveragePage, RefusalRow>;

TEST_P(CoverageRefusal, BoxWithoutNumberStopsTheCalculation) {
    const RefusalRow& row = GetParam();
    enter(row.entries);
    // Taken after the entries, so the refused text itself must also survive.
    const auto before = allBoxes();
    driver().click(control("calculateButton"));
    EXPECT_EQ(messageTexts(), Strings{"Please enter a number."});
    expectRefused(row.refusedBox);
    EXPECT_EQ(allBoxes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CoverageRefusal,
    testing::Values(RefusalRow{"FOV without a number", {"fovBox=wide"}, "fovBox"},
                    RefusalRow{"distance read for the FOV",
                               {"fovBox#0", "targetDistanceBox=far", "maxSizeBox#2"},
                               "targetDistanceBox"}),
    RowName{});

// Half of 180° is 90°, where the tangent has no finite value. If pi is short by d, the size at
// distance 1 is about 4 / d, so the bounds demand a d of about 5.4e-8. A more exact pi would fail
// this test.
TEST_F(CoveragePage, StraightAngleIsFiniteSincePiIsRounded) {
    enter({"fovBox=180"});
    driver().click(control("calculateButton"));
    const double maxSize = numbers::leadingNumber(box("maxSizeBox").text());
    EXPECT_GT(maxSize, 7.4e7) << box("maxSizeBox").text();
    EXPECT_LT(maxSize, 7.5e7) << box("maxSizeBox").text();
    EXPECT_EQ(messageTexts(), Strings{});
}

// After the first click the box holds a number instead of "Result", and the page must still solve
// for it. The value is 2 * tan(8°) * 1 = 0.281, shown as 0.28.
TEST_F(CoveragePage, SecondCalculateGivesTheSameSize) {
    driver().click(control("calculateButton"));
    driver().click(control("calculateButton"));
    EXPECT_EQ(box("maxSizeBox").text(), "0.28");
}

} // namespace
} // namespace behaviour
