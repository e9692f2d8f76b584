/*
 * Describes the six boxes of the IFOV page to the base class, which solves them and writes the
 * results step by step. The one typed field shows a constant and takes part in each exchange,
 * including those between steps.
 */
#include "pages/DlgIFOV.h"

#include "pages/model/IfovEquation.h"
#include "resources/templates/Templates.h"

namespace ids = templates::ifov;
namespace equation = model::ifov;

DlgIFOV::DlgIFOV()
    : pages::CalculatorPage(
          templates::ifovPage(),
          {.startBoxes = pages::boxList(equation::startBoxes()),
           .solve = &pages::solveWith<equation::QuantityCount, &equation::calculate>,
           .boxIds = {ids::PixelPitchBox, ids::FocalLengthBox, ids::FirstIfovBox,
                      ids::SecondIfovBox, ids::PixelsBox, ids::FovBox},
           .fontSourceId = ids::FocalLengthBox,
           .pageFontIds = {ids::PixelPitchBox, ids::FocalLengthBox, ids::FirstIfovBox,
                           ids::SecondIfovBox, ids::PixelsBox, ids::ConstantField, ids::FovBox,
                           ids::Calculate, ids::FirstRowDivide, ids::FirstRowEquals,
                           ids::SecondRowTimes, ids::SecondRowDivide, ids::SecondRowEquals},
           .writeBackAfterMessage = true}),
      m_milliradiansPerDegree(equation::milliradiansPerDegree) {}

// This also runs when reading, so the constant's field must hold a number; otherwise the read is
// refused and the base class skips its write-back.
void DlgIFOV::doDataExchange(platform::DataExchange& exchange) {
    exchange.text(ids::ConstantField, m_milliradiansPerDegree);
}
