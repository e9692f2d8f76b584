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

TEST_P(DistancePage, SolvesForTheUnknown) {
    support::expectCase(GetParam(), startBoxes(), &calculate);
}

// At start: feature size 1.65, focal length 40, pitch 35, 6 pixels, the distance at "Result".
INSTANTIATE_TEST_SUITE_P(
    Boxes, DistancePage,
    testing::Values(
        // 1.65 × 40 ÷ (35 × 6) = 0.3142857…
        DistanceCase{"AtStart", {}, writes(Distance, "0.314")},
        DistanceCase{"AgainWithoutNewChoice", {}, writes(Distance, "0.314"), false, 2},
        DistanceCase{"FeatureSize",
                     {chosen(FeatureSize, 0), chosen(Distance, 1)},
                     writes(FeatureSize, "5.250")},
        DistanceCase{"FocalLength",
                     {chosen(FocalLength, 0), chosen(Distance, 1)},
                     writes(FocalLength, "127.3")},
        DistanceCase{
            "PixelPitch", {chosen(PixelPitch, 0), chosen(Distance, 1)}, writes(PixelPitch, "11.0")},
        DistanceCase{"Pixels", {chosen(Pixels, 0), chosen(Distance, 1)}, writes(Pixels, "1.9")},
        DistanceCase{
            "AllPresetsOverwriteDistance", {chosen(Distance, 2)}, writes(Distance, "0.314")},
        DistanceCase{
            "TypedDistanceIsOverwritten", {typed(Distance, "5")}, writes(Distance, "0.314")},
        DistanceCase{"TwoAtResult", {chosen(Pixels, 0)}, {}, true},
        refusal("TextWithoutNumberIsRefused", {typed(FocalLength, "abc")}, FocalLength),
        refusal("EmptyBoxIsRefused", {typed(Pixels, "")}, Pixels),
        refusal("TypedInfinityIsRefused", {typed(PixelPitch, "inf")}, PixelPitch),
        // The distance box comes first in examination order, then the feature size box.
        refusal("FirstInExaminationOrderIsRefused",
                {chosen(Pixels, 0), typed(FocalLength, "abc"), typed(FeatureSize, ""),
                 typed(Distance, "-")},
                Distance),
        DistanceCase{
            "UnknownWithoutNumberIsNotRead", {typed(Distance, "abc")}, writes(Distance, "0.314")},
        DistanceCase{
            "NumberWithWordBehindIsRead", {typed(Pixels, "2.5abc")}, writes(Distance, "0.754")},
        // 2.3 × 40 ÷ (35 × 6) = 0.43809…, not the 0.381 of 2 m.
        DistanceCase{
            "DecimalCommaIsThePoint", {typed(FeatureSize, "2,3")}, writes(Distance, "0.438")},
        DistanceCase{"ZeroDivisor",
                     {chosen(PixelPitch, 0), typed(Distance, "0")},
                     writes(PixelPitch, "inf")},
        refusal("WordResultWithoutSelectionIsRefused",
                {chosen(PixelPitch, 0), typed(Distance, "Result")}, Distance),
        DistanceCase{"ZeroOverZero",
                     {chosen(FeatureSize, 0), typed(Distance, "0"), typed(FocalLength, "0")},
                     writes(FeatureSize, "nan")}),
    [](const auto& info) { return std::string(info.param.name); });

struct FeatureSizeCase {
    const char* name;
    double length;
    double width;
    std::string text;
};

void PrintTo(const FeatureSizeCase& row, std::ostream* out) {
    *out << row.name;
}

class GetFeatureSize : public testing::TestWithParam<FeatureSizeCase> {};

TEST_P(GetFeatureSize, TakesTheRootOfTheArea) {
    EXPECT_EQ(featureSize(GetParam().length, GetParam().width), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Targets, GetFeatureSize,
                         testing::Values(FeatureSizeCase{"Square", 1.65, 1.65, "1.650"},
                                         FeatureSizeCase{"Oblong", 4.2, 1.8, "2.750"},
                                         FeatureSizeCase{"NegativeArea", -1, 4, "nan"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
