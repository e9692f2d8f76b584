#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "pages/model/Calculation.h"
#include "pages/model/QuantityBox.h"

namespace model {

inline void PrintTo(const ResultWrite& write, std::ostream* out) {
    *out << "box " << write.box << " \"" << write.text << '"';
}

} // namespace model

namespace support {

// What a user does to one box before a calculation: choose an item or type a text.
struct Change {
    std::size_t box;
    int item = model::QuantityBox::noSelection;
    std::string typed = {};
};

inline Change chosen(std::size_t box, int item) {
    return {box, item};
}
inline Change typed(std::size_t box, std::string text) {
    return {box, model::QuantityBox::noSelection, std::move(text)};
}

inline void applyChanges(std::span<model::QuantityBox> boxes, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (change.item == model::QuantityBox::noSelection)
            boxes[change.box].type(change.typed);
        else
            boxes[change.box].choose(change.item);
    }
}

// Does what a view does with a calculation's result writes.
inline void applyWrites(std::span<model::QuantityBox> boxes,
                        const model::Calculation& calculation) {
    for (const auto& step : calculation.steps) {
        for (const model::ResultWrite& write : step)
            boxes[write.box].writeResult(write.text);
    }
}

using Steps = std::vector<std::vector<model::ResultWrite>>;

// The calculation's outcome: the message, or the result writes step by step.
inline void expectOutcome(const model::Calculation& calculation, bool onlyOneResult,
                          const Steps& steps) {
    EXPECT_EQ(calculation.onlyOneResult, onlyOneResult);
    EXPECT_EQ(calculation.steps, steps);
}

} // namespace support
