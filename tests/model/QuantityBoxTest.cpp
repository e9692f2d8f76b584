#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/model/QuantityBox.h"

namespace {

using model::QuantityBox;

QuantityBox featureSizeAt(int item) {
    return QuantityBox({"1.65Human", "2.3Vehicle"}, item);
}

struct BoxCase {
    const char* name;
    std::function<QuantityBox()> make;
    int selection;
    std::string text;
    bool atResult;
    double value;
};

void PrintTo(const BoxCase& row, std::ostream* out) {
    *out << row.name;
}

class Box : public testing::TestWithParam<BoxCase> {};

TEST_P(Box, ShowsSelectionTextAndValue) {
    const BoxCase& row = GetParam();
    const QuantityBox box = row.make();
    EXPECT_EQ(box.selection(), row.selection);
    EXPECT_EQ(box.text(), row.text);
    EXPECT_EQ(box.atResult(), row.atResult);
    EXPECT_DOUBLE_EQ(box.value(), row.value);
}

INSTANTIATE_TEST_SUITE_P(States, Box,
                         testing::Values(BoxCase{"StartsOnPreset", [] { return featureSizeAt(1); },
                                                 1, "1.65Human", false, 1.65},
                                         BoxCase{"StartsAtResult", [] { return featureSizeAt(0); },
                                                 0, "Result", true, 0},
                                         BoxCase{"ChosenPreset",
                                                 [] {
                                                     QuantityBox box = featureSizeAt(0);
                                                     box.choose(2);
                                                     return box;
                                                 },
                                                 2, "2.3Vehicle", false, 2.3},
                                         BoxCase{"ChosenResult",
                                                 [] {
                                                     QuantityBox box = featureSizeAt(1);
                                                     box.choose(0);
                                                     return box;
                                                 },
                                                 0, "Result", true, 0},
                                         BoxCase{"TypedLeavesNoSelection",
                                                 [] {
                                                     QuantityBox box = featureSizeAt(0);
                                                     box.type("12 m");
                                                     return box;
                                                 },
                                                 QuantityBox::noSelection, "12 m", false, 12},
                                         BoxCase{"TypedWordResultIsAGivenZero",
                                                 [] {
                                                     QuantityBox box = featureSizeAt(1);
                                                     box.type("Result");
                                                     return box;
                                                 },
                                                 QuantityBox::noSelection, "Result", false, 0},
                                         BoxCase{"WrittenResultLeavesNoSelection",
                                                 [] {
                                                     QuantityBox box = featureSizeAt(0);
                                                     box.writeResult("0.314");
                                                     return box;
                                                 },
                                                 QuantityBox::noSelection, "0.314", false, 0.314},
                                         BoxCase{
                                             "SnapshotAtResultWhateverItsText",
                                             [] {
                                                 return QuantityBox::shown({"Result", "1"}, 0, "7");
                                             },
                                             0, "7", true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoxItems, ResultComesFirstThenPresetsInGivenOrder) {
    EXPECT_EQ(QuantityBox({"3", "1", "2"}, 1).items(),
              (std::vector<std::string>{"Result", "3", "1", "2"}));
}

} // namespace
