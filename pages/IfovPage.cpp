/*
 * Connects the IFOV equation to six boxes and leaves loading, solving and writing to the base
 * class. The order of boxIds fixes which quantity the solver sees at each position.
 */
#include "pages/IfovPage.h"

#include "pages/model/IfovEquation.h"
#include "resources/templates/Templates.h"

namespace ids = templates::ifov;
namespace equation = model::ifov;

namespace pages {

// The constant's member is set during construction because onInitDialog writes it to its field
// when the page opens.
IfovPage::IfovPage()
    : CalculatorPage(
          templates::ifovPage(),
          {.startBoxes = boxList(equation::startBoxes()),
           .solve = &solveWith<equation::QuantityCount, &equation::calculate>,
           .boxIds = {ids::PixelPitchBox, ids::FocalLengthBox, ids::FirstIfovBox,
                      ids::SecondIfovBox, ids::PixelsBox, ids::FovBox},
           .fontSourceId = ids::FocalLengthBox,
           .pageFontIds = {ids::PixelPitchBox, ids::FocalLengthBox, ids::FirstIfovBox,
                           ids::SecondIfovBox, ids::PixelsBox, ids::ConstantField, ids::FovBox,
                           ids::Calculate, ids::FirstRowDivide, ids::FirstRowEquals,
                           ids::SecondRowTimes, ids::SecondRowDivide, ids::SecondRowEquals},
           .writeBackAfterMessage = true}),
      m_milliradiansPerDegree(equation::milliradiansPerDegree) {}

void IfovPage::doDataExchange(DataExchange& exchange) {
    exchange.text(ids::ConstantField, m_milliradiansPerDegree);
}

} // namespace pages
