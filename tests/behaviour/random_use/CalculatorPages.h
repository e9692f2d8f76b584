#pragma once

#include <span>
#include <vector>

#include "pages/model/Calculation.h"
#include "pages/model/QuantityBox.h"

// The three calculator pages as the random run sees them: their controls by object name and
// what the model computes for them.
namespace random_use {

enum Page { DistancePage, IfovPage, CoveragePage, CalculatorPageCount };

// The pages' two messages.
inline constexpr const char* onlyOneResult = "Only one result！";
inline constexpr const char* enterANumber = "Please enter a number.";

struct PageDescription {
    const char* title;
    // In the order of the page's model.
    std::vector<const char*> boxNames;
    // The edit fields that the page's data exchange moves, in exchange order.
    std::vector<const char*> fieldNames;
    model::Calculation (*calculate)(std::span<const model::QuantityBox> boxes);
    // Whether the page rewrites its fields after "Only one result！".
    bool writesFieldsAfterMessage;
};

const PageDescription& describe(int page);

} // namespace random_use
