/*
 * Checks what a quantity box reports in its different states: the selected item, the text shown,
 * whether it is at "Result", and its value. Choosing an item sets selection and text together,
 * while putting in a text drops the selection. The value comes from the number at the front of the
 * text and is 0 where there is none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CalculationSupport.h"
#include "pages/model/QuantityBox.h"

namespace {

using model::QuantityBox;
using support::withChoice;
using support::withText;

// Item 0 is the "Result" that the box adds itself, so item 1 is the first preset.
QuantityBox featureSizeAt(int item) {
    return QuantityBox({"1.65Human", "2.3Vehicle"}, item);
}

struct BoxCase {
    const char* name;
    // A function, so that the box is built inside the running test and not while the table is set
    // up.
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
    // Follows the selection and not the text: a typed "Result" is an ordinary given value of 0.
    EXPECT_EQ(box.atResult(), row.atResult);
    EXPECT_DOUBLE_EQ(box.value(), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    States, Box,
    testing::Values(
        BoxCase{"StartsOnPreset", [] { return featureSizeAt(1); }, 1, "1.65Human", false, 1.65},
        BoxCase{"StartsOnLastPreset", [] { return featureSizeAt(2); }, 2, "2.3Vehicle", false, 2.3},
        BoxCase{"StartsAtResult", [] { return featureSizeAt(0); }, 0, "Result", true, 0},
        BoxCase{"ChosenPreset", [] { return withChoice(featureSizeAt(0), 2); }, 2, "2.3Vehicle",
                false, 2.3},
        BoxCase{"ChosenResult", [] { return withChoice(featureSizeAt(1), 0); }, 0, "Result", true,
                0},
        BoxCase{"TypedWithoutSelection", [] { return withText(featureSizeAt(0), "12 m"); },
                QuantityBox::noSelection, "12 m", false, 12},
        BoxCase{"TypedWordResultIsAGivenZero", [] { return withText(featureSizeAt(1), "Result"); },
                QuantityBox::noSelection, "Result", false, 0},
        BoxCase{"WrittenResultWithoutSelection", [] { return withText(featureSizeAt(0), "0.314"); },
                QuantityBox::noSelection, "0.314", false, 0.314},
        BoxCase{"SnapshotAtResultWhateverItsText",
                [] {
                    // Selection and text are set apart from each other here, so the box is at
                    // "Result" and still has the value 7. The list passed in names "Result"
                    // itself, unlike the presets given to the constructor.
                    return QuantityBox::shown({"Result", "1"}, 0, "7");
                },
                0, "7", true, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxItems, ResultComesFirstThenPresetsInGivenOrder) {
    EXPECT_EQ(QuantityBox({"3", "1", "2"}, 1).items(),
              (std::vector<std::string>{"Result", "3", "1", "2"}));
}

} // namespace
