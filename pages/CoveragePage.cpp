/*
 * Sets up the coverage page as pure configuration: the base class loads the equation's start
 * boxes, and on Calculate passes the three boxes to equation::calculate by position, so boxIds
 * must keep the equation's order of quantities.
 */
#include "pages/CoveragePage.h"

#include "pages/model/CoverageEquation.h"
#include "resources/templates/Templates.h"

namespace ids = templates::coverage;
namespace equation = model::coverage;

namespace pages {

CoveragePage::CoveragePage()
    : CalculatorPage(
          templates::coveragePage(),
          {.startBoxes = boxList(equation::startBoxes()),
           .solve = &solveWith<equation::QuantityCount, &equation::calculate>,
           .boxIds = {ids::FovBox, ids::TargetDistanceBox, ids::MaxSizeBox},
           .fontSourceId = ids::FovBox,
           .pageFontIds = {ids::FovBox, ids::TargetDistanceBox, ids::MaxSizeBox, ids::Calculate},
           .writeBackAfterMessage = true}) {}

} // namespace pages
