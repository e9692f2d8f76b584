/*
 * Picks the quantity to solve for, finds a given box that cannot be read, and builds the three
 * kinds of answer a page can carry out.
 */
#include "pages/model/Calculation.h"

#include <utility>

namespace model {

// The order must name a box only once, as a repeated index at "Result" would count as a second
// unknown.
UnknownChoice chooseUnknown(std::span<const QuantityBox> boxes,
                            std::span<const std::size_t> examinationOrder,
                            std::size_t defaultUnknown) {
    std::optional<std::size_t> unknown;
    for (const std::size_t box : examinationOrder) {
        if (!boxes[box].atResult())
            continue;
        if (unknown)
            return {};
        unknown = box;
    }
    return {unknown.value_or(defaultUnknown)};
}

// The order decides which box is refused first: with order 2, 0, 1, unknown 2 and no number in 0
// or 1, the answer is 0.
std::optional<std::size_t> firstBoxWithoutNumber(std::span<const QuantityBox> boxes,
                                                 std::span<const std::size_t> readOrder,
                                                 std::size_t unknown) {
    for (const std::size_t box : readOrder) {
        if (box != unknown && !boxes[box].holdsNumber())
            return box;
    }
    return std::nullopt;
}

Calculation onlyOneResultMessage() {
    return {.onlyOneResult = true, .boxWithoutNumber = std::nullopt, .steps = {}};
}

Calculation noNumberIn(std::size_t box) {
    return {.onlyOneResult = false, .boxWithoutNumber = box, .steps = {}};
}

Calculation singleWrite(std::size_t box, std::string text) {
    return {.onlyOneResult = false,
            .boxWithoutNumber = std::nullopt,
            .steps = {{ResultWrite{box, std::move(text)}}}};
}

} // namespace model
