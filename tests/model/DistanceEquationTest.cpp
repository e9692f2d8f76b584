/*
 * Checks the distance calculation, from the page's start boxes to the text written into the solved
 * box, and the feature size worked out from a target's length and width. Calculations run through
 * support::expectCase, with rows from the shared solving table or from the list here. The refusal
 * rows name the box that must be reported when an input does not read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalculationSupport.h"
#include "pages/model/DistanceEquation.h"

namespace {

using namespace model::distance;
using support::chosen;
using support::refusal;
using support::typed;
using support::writes;

using DistanceCase = support::PageCase;

class DistancePage : public testing::TestWithParam<DistanceCase> {};
class DistanceSolving : public testing::TestWithParam<solving::Row> {};

// With the start presets the distance is 1.65 × 40 ÷ (35 × 6) = 0.314…, the text expected after a
// second Calculate as well.
TEST_P(DistancePage, SolvesForTheUnknown) {
    support::expectCase(GetParam(), startBoxes(), &calculate);
}

TEST_P(DistanceSolving, WritesTheResult) {
    // The table gives the solved box and its text separately; `writes` joins them into the change
    // expected on the page.
    const solving::Row& row = GetParam();
    support::expectCase({row.name, row.entries, writes(row.solvedBox, row.result)}, startBoxes(),
                        &calculate);
}

INSTANTIATE_TEST_SUITE_P(Table, DistanceSolving, testing::ValuesIn(solving::distanceRows()),
                         support::rowName);

// What the solving table leaves out: the messages, and a second Calculate.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DistancePage,
    testing::Values(DistanceCase{"AgainWithoutNewChoice", {}, writes(Distance, "0.314"), false, 2},
                    DistanceCase{"TwoAtResult", {chosen(Pixels, 0)}, {}, true},
                    refusal("TextWithoutNumberIsRefused", {typed(FocalLength, "abc")}, FocalLength),
                    refusal("EmptyBoxIsRefused", {typed(Pixels, "")}, Pixels),
                    refusal("TypedInfinityIsRefused", {typed(PixelPitch, "inf")}, PixelPitch),
                    // The distance box comes first in examination order, then the feature size box.
                    refusal("FirstInExaminationOrderIsRefused",
                            {chosen(Pixels, 0), typed(FocalLength, "abc"), typed(FeatureSize, ""),
                             typed(Distance, "-")},
                            Distance),
                    refusal("WordResultWithoutSelectionIsRefused",
                            {chosen(PixelPitch, 0), typed(Distance, "Result")}, Distance)),
    [](const auto& info) { return std::string(info.param.name); });

struct FeatureSizeCase {
    const char* name;
    double length;
    double width;
    // The expected result is a text, so the three decimals and their rounding are checked too.
    std::string text;
};

void PrintTo(const FeatureSizeCase& row, std::ostream* out) {
    *out << row.name;
}

class GetFeatureSize : public testing::TestWithParam<FeatureSizeCase> {};

TEST_P(GetFeatureSize, TakesTheRootOfTheArea) {
    EXPECT_EQ(featureSize(GetParam().length, GetParam().width), GetParam().text);
}

// The oblong target has an area of 4.2 × 1.8 = 7.56, whose root 2.7495… is written as 2.750. A
// length of -1 and a width of 4 give an area of -4, which has no real root, and the text is then
// nan.
INSTANTIATE_TEST_SUITE_P(Targets, GetFeatureSize,
                         testing::Values(FeatureSizeCase{"Square", 1.65, 1.65, "1.650"},
                                         FeatureSizeCase{"Oblong", 4.2, 1.8, "2.750"},
                                         FeatureSizeCase{"NegativeArea", -1, 4, "nan"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
