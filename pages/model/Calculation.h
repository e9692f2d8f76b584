#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numbers/NumberFormat.h"
#include "pages/model/QuantityBox.h"

namespace model {

// Which box a page solves for, or none when two or more boxes are at "Result".
struct UnknownChoice {
    std::optional<std::size_t> unknown; // empty: "Only one result！"
};

// The first box at "Result" in examination order is the unknown; a second one means the
// message; none means the page's default unknown.
UnknownChoice chooseUnknown(std::span<const QuantityBox> boxes,
                            std::span<const std::size_t> examinationOrder,
                            std::size_t defaultUnknown);

// The first box in `readOrder` other than the unknown whose text holds no number: the solve
// cannot read it.
std::optional<std::size_t> firstBoxWithoutNumber(std::span<const QuantityBox> boxes,
                                                 std::span<const std::size_t> readOrder,
                                                 std::size_t unknown);

// The leading numbers of the boxes' texts; the unknown's box is not read and gives 0.
template <std::size_t Count>
std::array<double, Count> givenValues(std::span<const QuantityBox, Count> boxes,
                                      std::size_t unknown) {
    std::array<double, Count> values{};
    for (std::size_t box = 0; box < Count; ++box) {
        if (box != unknown)
            values[box] = boxes[box].value();
    }
    return values;
}

struct ResultWrite {
    std::size_t box = 0;
    std::string text;

    friend bool operator==(const ResultWrite&, const ResultWrite&) = default;
};

// What a page's calculation asks its view to do. A page that solves in steps writes each
// step's results and runs its data exchange (write, then read) between two steps.
struct Calculation {
    bool onlyOneResult = false;
    // A box the solve would read holds no number: "Please enter a number.", and nothing written.
    std::optional<std::size_t> boxWithoutNumber;
    std::vector<std::vector<ResultWrite>> steps;
};

// The calculation that shows "Only one result！" and writes nothing.
Calculation onlyOneResultMessage();

// The calculation that refuses `box` for holding no number and writes nothing.
Calculation noNumberIn(std::size_t box);

// A calculation of one step that writes one result.
Calculation singleWrite(std::size_t box, std::string text);

// A page with one formula: the message, or the unknown solved from the other boxes and written
// with its number of decimals.
template <class Quantity, std::size_t Count, class Solve, class Decimals>
Calculation solveForOneUnknown(std::span<const QuantityBox, Count> boxes,
                               std::span<const std::size_t> examinationOrder,
                               Quantity defaultUnknown, Solve solve, Decimals decimalsOf) {
    const UnknownChoice choice = chooseUnknown(boxes, examinationOrder, defaultUnknown);
    if (!choice.unknown)
        return onlyOneResultMessage();
    const auto unknown = static_cast<Quantity>(*choice.unknown);
    if (const auto unreadable = firstBoxWithoutNumber(boxes, examinationOrder, unknown))
        return noNumberIn(*unreadable);
    const double result = solve(unknown, givenValues(boxes, unknown));
    return singleWrite(unknown, numbers::formatFixed(result, decimalsOf(unknown)));
}

} // namespace model
