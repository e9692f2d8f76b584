#include <gtest/gtest.h>

#include "PageCase.h"
#include "Rows.h"
#include "numbers/LeadingNumber.h"
#include "pages/CoveragePage.h"

namespace behaviour {
namespace {

using Strings = std::vector<std::string>;

// Escape, and the message that only one box may be the result: EveryPageCases.cpp.
class CoveragePage : public PageCase<pages::CoveragePage> {
protected:
    std::vector<BoxState> allBoxes() {
        return states({"fovBox", "targetDistanceBox", "maxSizeBox"});
    }
};

TEST_F(CoveragePage, StartsWithThePresetsAndAskingForTheMaxSize) {
    EXPECT_EQ(allBoxes(), (std::vector<BoxState>{{1, "16"}, {1, "1"}, {0, "Result"}}));
}

struct CoverageRow {
    std::string name;
    Strings entries;
    std::string solvedBox;
    std::string result;
};

using CoverageSolve = WithRows<CoveragePage, CoverageRow>;

TEST_P(CoverageSolve, WritesTheResult) {
    const CoverageRow& row = GetParam();
    enter(row.entries);
    driver().pressKey(control("fovBox"), Key::Return);
    EXPECT_EQ(stateOf(box(row.solvedBox)), (BoxState{-1, row.result}));
    EXPECT_EQ(messageTexts(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CoverageSolve,
    testing::Values(
        CoverageRow{"max size at start", {}, "maxSizeBox", "0.28"},
        CoverageRow{"FOV for 2 m at 10 m",
                    {"fovBox#0", "targetDistanceBox#3", "maxSizeBox#2"},
                    "fovBox",
                    "11.42"},
        CoverageRow{"distance for 2 m in 12 degrees",
                    {"targetDistanceBox#0", "fovBox#2", "maxSizeBox#2"},
                    "targetDistanceBox",
                    "9.51"},
        CoverageRow{"all presets overwrite the max size",
                    {"fovBox#2", "targetDistanceBox#3", "maxSizeBox#3"},
                    "maxSizeBox",
                    "2.10"},
        CoverageRow{"FOV for 2 m at 1 m", {"fovBox#0", "maxSizeBox#2"}, "fovBox", "90.00"},
        CoverageRow{"negative FOV", {"fovBox=-16"}, "maxSizeBox", "-0.28"},
        CoverageRow{
            "distance typed with a decimal comma", {"targetDistanceBox=2,5"}, "maxSizeBox", "0.70"},
        CoverageRow{
            "max size without a number is not read", {"maxSizeBox=wide"}, "maxSizeBox", "0.28"},
        CoverageRow{"FOV at zero distance",
                    {"fovBox#0", "targetDistanceBox=0", "maxSizeBox#2"},
                    "fovBox",
                    "180.00"},
        CoverageRow{"distance in a zero FOV",
                    {"fovBox=0", "targetDistanceBox#0", "maxSizeBox#2"},
                    "targetDistanceBox",
                    "inf"}),
    RowName{});

using CoverageRefusal = WithRows<CoveragePage, RefusalRow>;

TEST_P(CoverageRefusal, BoxWithoutNumberStopsTheCalculation) {
    const RefusalRow& row = GetParam();
    enter(row.entries);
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

TEST_F(CoveragePage, StraightAngleIsFiniteSincePiIsRounded) {
    enter({"fovBox=180"});
    driver().click(control("calculateButton"));
    const double maxSize = numbers::leadingNumber(box("maxSizeBox").text());
    EXPECT_GT(maxSize, 7.4e7) << box("maxSizeBox").text();
    EXPECT_LT(maxSize, 7.5e7) << box("maxSizeBox").text();
    EXPECT_EQ(messageTexts(), Strings{});
}

TEST_F(CoveragePage, SecondCalculateGivesTheSameSize) {
    driver().click(control("calculateButton"));
    driver().click(control("calculateButton"));
    EXPECT_EQ(box("maxSizeBox").text(), "0.28");
}

} // namespace
} // namespace behaviour
