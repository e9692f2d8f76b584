#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pages/model/Calculation.h"
#include "pages/model/QuantityBox.h"
#include "tests/solving/Solving.h"

namespace model {

inline void PrintTo(const ResultWrite& write, std::ostream* out) {
    *out << "box " << write.box << " \"" << write.text << '"';
}

} // namespace model

namespace support {

// What a user does to one box before a calculation: choose an item or type a text.
using Change = solving::Entry;

inline Change chosen(std::size_t box, int item) {
    return solving::choose(box, item);
}
inline Change typed(std::size_t box, std::string text) {
    return solving::type(box, std::move(text));
}

// The box as a view reads it back once the user chose the item.
inline model::QuantityBox withChoice(const model::QuantityBox& box, int item) {
    return model::QuantityBox::shown(box.items(), item,
                                     box.items().at(static_cast<std::size_t>(item)));
}

// The box as a view reads it back once the text was typed or written into it: no item selected.
inline model::QuantityBox withText(const model::QuantityBox& box, std::string text) {
    return model::QuantityBox::shown(box.items(), model::QuantityBox::noSelection, std::move(text));
}

inline void applyChanges(std::span<model::QuantityBox> boxes, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        model::QuantityBox& box = boxes[change.box];
        box = change.item == model::QuantityBox::noSelection ? withText(box, change.typed)
                                                             : withChoice(box, change.item);
    }
}

// Does what a view does with a calculation's result writes.
inline void applyWrites(std::span<model::QuantityBox> boxes,
                        const model::Calculation& calculation) {
    for (const auto& step : calculation.steps) {
        for (const model::ResultWrite& write : step)
            boxes[write.box] = withText(boxes[write.box], write.text);
    }
}

using Steps = std::vector<std::vector<model::ResultWrite>>;

// One named row of a page's table: what the user changes, then what the page writes.
struct PageCase {
    const char* name;
    std::vector<Change> changes;
    Steps steps;
    bool onlyOneResult = false;
    // Calculate again, without a new choice, after writing each result.
    int calculations = 1;
    // The box refused with "Please enter a number.".
    std::optional<std::size_t> boxWithoutNumber = std::nullopt;
};

// A row whose calculation refuses `box` for holding no number, and writes nothing.
inline PageCase refusal(const char* name, std::vector<Change> changes, std::size_t box) {
    return {name, std::move(changes), {}, false, 1, box};
}

inline void PrintTo(const PageCase& row, std::ostream* out) {
    *out << row.name;
}

inline Steps writes(std::size_t box, std::string text) {
    return {{{box, std::move(text)}}};
}

// Runs a row on a page's start boxes; the outcome is one of the messages, or the result writes
// step by step.
template <class Boxes>
void expectCase(const PageCase& row, Boxes boxes,
                model::Calculation (*calculate)(
                    std::span<const model::QuantityBox, std::tuple_size_v<Boxes>>)) {
    applyChanges(boxes, row.changes);
    model::Calculation calculation = calculate(boxes);
    for (int again = 1; again < row.calculations; ++again) {
        applyWrites(boxes, calculation);
        calculation = calculate(boxes);
    }
    EXPECT_EQ(calculation.onlyOneResult, row.onlyOneResult);
    EXPECT_EQ(calculation.boxWithoutNumber, row.boxWithoutNumber);
    EXPECT_EQ(calculation.steps, row.steps);
}

// A solving table's row names its test.
inline std::string rowName(const testing::TestParamInfo<solving::Row>& info) {
    return info.param.name;
}

} // namespace support

namespace solving {

inline void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

} // namespace solving
