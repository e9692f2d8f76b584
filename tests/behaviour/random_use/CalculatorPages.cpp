/*
 * Keeps one fixed table of the calculator pages' control names and model functions, and looks a
 * page up by its number.
 */
#include "CalculatorPages.h"

#include <array>

#include "pages/CalculatorPage.h"
#include "pages/model/CoverageEquation.h"
#include "pages/model/DistanceEquation.h"
#include "pages/model/IfovEquation.h"

namespace random_use {
namespace {

// The rows stand in the order of the Page enum, because describe uses the page number as the
// index.
const std::array<PageDescription, CalculatorPageCount> descriptions{{
    {"Distance",
     {"featureSizeBox", "focalLengthBox", "pixelPitchBox", "pixelsBox", "distanceBox"},
     {"lengthField", "widthField"},
     &pages::solveWith<model::distance::QuantityCount, &model::distance::calculate>,
     false},
    {"IFOV and FOV",
     {"pixelPitchBox", "focalLengthBox", "firstIfovBox", "secondIfovBox", "pixelsBox", "fovBox"},
     {"constantField"},
     &pages::solveWith<model::ifov::QuantityCount, &model::ifov::calculate>,
     true},
    {"Triangular Theorem",
     {"fovBox", "targetDistanceBox", "maxSizeBox"},
     {},
     &pages::solveWith<model::coverage::QuantityCount, &model::coverage::calculate>,
     true},
}};

} // namespace

// Throws std::out_of_range for a number outside 0 to 2. CameraPage is 3, so callers must sort it
// out before they ask here.
const PageDescription& describe(int page) {
    return descriptions.at(static_cast<std::size_t>(page));
}

} // namespace random_use
