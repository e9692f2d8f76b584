/*
 * Defines the coverage page entirely through its Layout. The solver takes the boxes by position,
 * so the three ids must stay in the equation's order; all behaviour comes from the base class.
 */
#include "pages/TriAngle.h"

#include "pages/model/CoverageEquation.h"
#include "resources/templates/Templates.h"

namespace ids = templates::coverage;
namespace equation = model::coverage;

TriAngle::TriAngle()
    : pages::CalculatorPage(
          templates::coveragePage(),
          {.startBoxes = pages::boxList(equation::startBoxes()),
           .solve = &pages::solveWith<equation::QuantityCount, &equation::calculate>,
           .boxIds = {ids::FovBox, ids::TargetDistanceBox, ids::MaxSizeBox},
           .fontSourceId = ids::FovBox,
           .pageFontIds = {ids::FovBox, ids::TargetDistanceBox, ids::MaxSizeBox, ids::Calculate},
           .writeBackAfterMessage = true}) {}
