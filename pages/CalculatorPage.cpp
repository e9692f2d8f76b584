/*
 * Runs a calculator page from the Layout its derived class passes in: the boxes, the solver and
 * the controls that share a font. Opening the page writes the typed fields from the members, then
 * loads the start boxes. Calculate reads the typed fields, takes a snapshot of the boxes, hands it
 * to the solver and carries out the answer as a message, a refusal or a series of result writes.
 * Typed fields pass through the virtual doDataExchange in both directions, while boxes are reached
 * by their index in boxIds.
 */
#include "pages/CalculatorPage.h"

#include "pages/QuantityBoxView.h"
#include "platform/MessageBox.h"
#include "platform/PagePainting.h"

namespace pages {

using Direction = DataExchange::Direction;

CalculatorPage::CalculatorPage(const platform::DialogTemplate& dialogTemplate, Layout layout)
    : platform::Dialog(dialogTemplate), m_layout(std::move(layout)) {}

bool CalculatorPage::onInitDialog() {
    platform::Dialog::onInitDialog();
    updateData(Direction::Write);

    m_pageFont = platform::pageFont(control(m_layout.fontSourceId));
    for (int id : m_layout.pageFontIds)
        control(id).setFont(m_pageFont);

    // Start box i goes to boxIds[i], so both lists must follow the same order; a start box without
    // an id makes at() in box() throw.
    for (std::size_t i = 0; i < m_layout.startBoxes.size(); ++i)
        load(box(i), m_layout.startBoxes[i]);

    m_calculateIcon = platform::Icon(platform::IconId::Calculate);
    control(calculateButtonId).setIcon(m_calculateIcon);

    colourControlsBlackOnWhite();
    return true;
}

void CalculatorPage::calculate() {
    runCalculation(updateData(Direction::Read));
}

// Each pass gets a fresh DataExchange, so a refusal in one pass does not block the next.
bool CalculatorPage::updateData(Direction direction) {
    DataExchange exchange(*this, direction);
    doDataExchange(exchange);
    return !exchange.failed();
}

void CalculatorPage::doDataExchange(DataExchange&) {}

bool CalculatorPage::preTranslateKeyDown(platform::Key key) {
    switch (key) {
    case platform::Key::Enter:
        calculate();
        return true;
    case platform::Key::Escape:
        return true;
    case platform::Key::Other:
        return false;
    }
    return false;
}

void CalculatorPage::onCommand(int controlId) {
    if (controlId == calculateButtonId)
        calculate();
}

bool CalculatorPage::onPaint(platform::Painter& painter) {
    platform::paintWhitePage(*this, painter);
    return true;
}

platform::ComboBox CalculatorPage::box(std::size_t index) const {
    return platform::ComboBox(control(m_layout.boxIds.at(index)));
}

void CalculatorPage::writeResult(std::size_t index, const std::string& text) {
    box(index).setTextWithoutSelection(text);
}

// After a refused field the fields are not written back, so the user's text stays to be mended.
void CalculatorPage::runCalculation(bool fieldsRead) {
    // The snapshots keep the order of boxIds, which lets the box indices in the solver's answer
    // lead back to the same controls.
    std::vector<model::QuantityBox> boxes;
    boxes.reserve(m_layout.boxIds.size());
    for (std::size_t i = 0; i < m_layout.boxIds.size(); ++i)
        boxes.push_back(snapshotOf(box(i)));

    const model::Calculation calculation = m_layout.solve(boxes);
    if (calculation.onlyOneResult) {
        platform::messageBox(*this, "Only one result！", "Attention",
                             platform::MessageIcon::Warning);
        if (m_layout.writeBackAfterMessage && fieldsRead)
            updateData(Direction::Write);
        return;
    }
    if (calculation.boxWithoutNumber) {
        refuseWithoutNumber(*this, box(*calculation.boxWithoutNumber));
        return;
    }
    // The exchange runs between steps only: with two steps it runs once, before the second, and a
    // single step skips it.
    for (std::size_t step = 0; step < calculation.steps.size(); ++step) {
        if (step > 0 && fieldsRead) {
            updateData(Direction::Write);
            updateData(Direction::Read);
        }
        for (const model::ResultWrite& write : calculation.steps[step])
            writeResult(write.box, write.text);
    }
    if (fieldsRead)
        updateData(Direction::Write);
}

} // namespace pages
