/*
 * Supplies the base class with the distance equation, its five boxes and their fonts, and handles
 * one more button that derives the feature size from two typed fields. The base class does the
 * solving; the members here hold only the length and width.
 */
#include "pages/DlgDistance.h"

#include "pages/model/DistanceEquation.h"
#include "resources/templates/Templates.h"

namespace ids = templates::distance;
namespace equation = model::distance;

DlgDistance::DlgDistance()
    : pages::CalculatorPage(
          templates::distancePage(),
          {.startBoxes = pages::boxList(equation::startBoxes()),
           .solve = &pages::solveWith<equation::QuantityCount, &equation::calculate>,
           .boxIds = {ids::FeatureSizeBox, ids::FocalLengthBox, ids::PixelPitchBox, ids::PixelsBox,
                      ids::DistanceBox},
           .fontSourceId = ids::PixelPitchBox,
           .pageFontIds = {ids::FeatureSizeBox, ids::PixelPitchBox, ids::FocalLengthBox,
                           ids::DistanceBox, ids::PixelsBox, ids::NumeratorTimes, ids::FractionBar,
                           ids::DenominatorTimes, ids::EqualsSign, ids::Calculate},
           .writeBackAfterMessage = false}) {}

// Only the feature size button is handled here; the Calculate button works through the base class
// call.
void DlgDistance::onCommand(int controlId) {
    if (controlId == ids::GetFeatureSize)
        getFeatureSize();
    else
        pages::CalculatorPage::onCommand(controlId);
}

void DlgDistance::doDataExchange(platform::DataExchange& exchange) {
    exchange.text(ids::LengthField, m_length);
    exchange.text(ids::WidthField, m_width);
}

// The result goes to the box first, then both fields are rewritten from the members, which
// replaces what was typed with the plain formatted numbers.
void DlgDistance::getFeatureSize() {
    // A refused length or width keeps its text, and the box keeps its own.
    if (!updateData(platform::DataExchange::Direction::Read))
        return;
    writeResult(equation::FeatureSize, equation::featureSize(m_length, m_width));
    updateData(platform::DataExchange::Direction::Write);
}
