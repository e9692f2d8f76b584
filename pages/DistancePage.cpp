/*
 * Configures the distance page with five boxes and adds a second calculation, which turns the
 * typed length and width into the feature size box's text. That result becomes an input of the
 * main equation when Calculate next takes its snapshot of the boxes.
 */
#include "pages/DistancePage.h"

#include "pages/model/DistanceEquation.h"
#include "resources/templates/Templates.h"

namespace ids = templates::distance;
namespace equation = model::distance;

namespace pages {

DistancePage::DistancePage()
    : CalculatorPage(
          templates::distancePage(),
          {.startBoxes = boxList(equation::startBoxes()),
           .solve = &solveWith<equation::QuantityCount, &equation::calculate>,
           .boxIds = {ids::FeatureSizeBox, ids::FocalLengthBox, ids::PixelPitchBox, ids::PixelsBox,
                      ids::DistanceBox},
           .fontSourceId = ids::PixelPitchBox,
           .pageFontIds = {ids::FeatureSizeBox, ids::PixelPitchBox, ids::FocalLengthBox,
                           ids::DistanceBox, ids::PixelsBox, ids::NumeratorTimes, ids::FractionBar,
                           ids::DenominatorTimes, ids::EqualsSign, ids::Calculate},
           .writeBackAfterMessage = false}) {}

// Other ids must reach the base class, which handles the Calculate button.
void DistancePage::onCommand(int controlId) {
    if (controlId == ids::GetFeatureSize)
        getFeatureSize();
    else
        CalculatorPage::onCommand(controlId);
}

// Length is read before width, so a refused width leaves m_length already updated, while a refused
// length leaves both members as they were.
void DistancePage::doDataExchange(DataExchange& exchange) {
    exchange.text(ids::LengthField, m_length);
    exchange.text(ids::WidthField, m_width);
}

void DistancePage::getFeatureSize() {
    // A refused length or width keeps its text, and the box keeps its own.
    if (!updateData(DataExchange::Direction::Read))
        return;
    writeResult(equation::FeatureSize, equation::featureSize(m_length, m_width));
    updateData(DataExchange::Direction::Write);
}

} // namespace pages
