#include "pages/model/Calculation.h"

#include <utility>

namespace model {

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

Calculation onlyOneResultMessage() {
    return {.onlyOneResult = true, .steps = {}};
}

Calculation singleWrite(std::size_t box, std::string text) {
    return {.steps = {{ResultWrite{box, std::move(text)}}}};
}

} // namespace model
