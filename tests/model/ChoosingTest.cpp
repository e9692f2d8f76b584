/*
 * Checks how one of four boxes is picked as the unknown. A row moves some boxes to "Result", and
 * chooseUnknown gets the boxes with an examination order and a default. No box at "Result" gives
 * the default, one gives that box, and several give no unknown.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "CalculationSupport.h"
#include "pages/model/Calculation.h"

namespace {

using model::QuantityBox;

// Holds box indexes, so box 3 is examined first and box 2 last. The row that expects box 3 would
// catch an answer given as a position in this list, which would be 0.
constexpr std::array<std::size_t, 4> examinationOrder{3, 1, 0, 2};
constexpr std::size_t defaultUnknown = 2;

struct ChoosingCase {
    const char* name;
    std::vector<std::size_t> atResult;
    std::optional<std::size_t> unknown;
    // Boxes that show the word but have no selection.
    std::vector<std::size_t> showingResultWord = {};
};

void PrintTo(const ChoosingCase& row, std::ostream* out) {
    *out << row.name;
}

class Choosing : public testing::TestWithParam<ChoosingCase> {};

TEST_P(Choosing, FindsTheOneBoxAtResult) {
    const ChoosingCase& row = GetParam();
    // Item 0 is "Result", so item 1 starts the boxes on their first preset.
    std::vector<QuantityBox> boxes(4, QuantityBox({"1", "2"}, 1));
    for (const std::size_t box : row.atResult)
        boxes[box] = support::withChoice(boxes[box], QuantityBox::resultItem);
    // Putting in a text drops the box's selection. A box listed in both vectors would therefore
    // end up no longer at "Result".
    for (const std::size_t box : row.showingResultWord)
        boxes[box] = support::withText(boxes[box], QuantityBox::resultText);
    EXPECT_EQ(model::chooseUnknown(boxes, examinationOrder, defaultUnknown).unknown, row.unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, Choosing,
    testing::Values(ChoosingCase{"NoneGivesDefault", {}, defaultUnknown},
                    ChoosingCase{"OneBox", {1}, 1}, ChoosingCase{"LastExamined", {2}, 2},
                    ChoosingCase{"TwoGiveMessage", {0, 3}, std::nullopt},
                    ChoosingCase{"TwoAfterFirstExaminedGiveMessage", {0, 2}, std::nullopt},
                    ChoosingCase{"AllGiveMessage", {0, 1, 2, 3}, std::nullopt},
                    ChoosingCase{"WordWithoutSelectionDoesNotCount", {}, defaultUnknown, {0, 1}},
                    ChoosingCase{"WordBesideOneAtResult", {3}, 3, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
