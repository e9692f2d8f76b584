/*
 * Predicts the window by applying each action to a copy of its state, with the model's functions
 * doing the arithmetic. A calculator page's fields exist twice, as text in the state and as
 * doubles in m_fieldValues: readFields moves text to doubles, writeFields doubles to text.
 * calculate and getFeatureSize put the model's work between these two, while a change in a Camera
 * page box brings its figures up to date at once.
 */
#include "ExpectedWindow.h"

#include "CameraControls.h"
#include "app/MainWindow.h"
#include "numbers/LeadingNumber.h"
#include "numbers/NumberFormat.h"
#include "pages/model/CameraSharing.h"
#include "pages/model/DistanceEquation.h"

namespace random_use {
namespace {

// A dialog writes a double into an edit field with this many significant digits.
constexpr int fieldDigits = 15;

} // namespace

ExpectedWindow::ExpectedWindow(const WindowState& start) : m_state(start) {
    for (int index = 0; index < CalculatorPageCount; ++index) {
        // One value for each field, as readFields and writeFields take the number of fields from
        // this vector.
        for (const std::string& field : page(index).fields)
            m_fieldValues[static_cast<std::size_t>(index)].push_back(numbers::leadingNumber(field));
    }
    // The Camera page's figures as the model gives them, not as the page showed them at start:
    // the first action's check covers those too.
    changedBox(CameraPage);
}

void ExpectedWindow::selectTab(int tab) {
    m_state.tab = tab;
    m_state.shownPages.assign(app::MainWindow::pageCount, '0');
    m_state.shownPages.at(static_cast<std::size_t>(tab)) = '1';
}

void ExpectedWindow::chooseItem(int index, std::size_t box, int item) {
    BoxState& chosen = boxAt(index, box);
    chosen.selection = item;
    chosen.text = chosen.items.at(item);
    changedBox(index);
}

// Typed text does not count as a selection, even when it equals an item of the list.
void ExpectedWindow::type(int index, std::size_t box, const std::string& text) {
    BoxState& typed = boxAt(index, box);
    typed.selection = model::QuantityBox::noSelection;
    typed.text = text;
    changedBox(index);
}

std::string ExpectedWindow::cameraShareText() const {
    return model::camera::shareText(m_state.camera.inputs(), m_state.camera.figures);
}

BoxState& ExpectedWindow::boxAt(int index, std::size_t box) {
    return index == CameraPage ? m_state.camera.boxes.at(box) : page(index).boxes.at(box);
}

void ExpectedWindow::changedBox(int index) {
    if (index == CameraPage)
        m_state.camera.figures = model::camera::figuresOf(m_state.camera.inputs());
}

void ExpectedWindow::typeIntoField(int index, std::size_t field, const std::string& text) {
    page(index).fields.at(field) = text;
}

// After a refused field no field is written back: the user's text stays.
void ExpectedWindow::calculate(int index) {
    // The fields come first, so their message precedes the model's. A refused field does not stop
    // the calculation: together with a box without a number it brings up enterANumber twice.
    const bool fieldsRead = readFields(index);
    std::vector<model::QuantityBox> boxes;
    for (const BoxState& box : page(index).boxes)
        boxes.push_back(box.toModel());
    const model::Calculation calculation = describe(index).calculate(boxes);
    if (calculation.onlyOneResult) {
        m_messages.emplace_back(onlyOneResult);
        if (describe(index).writesFieldsAfterMessage && fieldsRead)
            writeFields(index);
        return;
    }
    if (calculation.boxWithoutNumber) {
        m_messages.emplace_back(enterANumber);
        return;
    }
    for (std::size_t step = 0; step < calculation.steps.size(); ++step) {
        // Between two steps the fields go out as text and come back, which rounds their doubles to
        // 15 significant digits: 0.12345678901234567 becomes 0.123456789012346.
        if (step > 0 && fieldsRead) {
            writeFields(index);
            readFields(index);
        }
        for (const model::ResultWrite& write : calculation.steps[step])
            writeResult(page(index).boxes.at(write.box), write.text);
    }
    if (fieldsRead)
        writeFields(index);
}

// A refused field ends the action with the feature size box and the texts of the fields unchanged.
void ExpectedWindow::getFeatureSize() {
    if (!readFields(DistancePage))
        return;
    writeResult(page(DistancePage).boxes.at(model::distance::FeatureSize),
                model::distance::featureSize(length(), width()));
    writeFields(DistancePage);
}

void ExpectedWindow::writeResult(BoxState& box, const std::string& text) {
    box.selection = model::QuantityBox::noSelection;
    box.text = text;
}

// The first field without a number stops the reading, with the dialog manager's message.
bool ExpectedWindow::readFields(int index) {
    std::vector<double>& values = m_fieldValues[static_cast<std::size_t>(index)];
    for (std::size_t field = 0; field < values.size(); ++field) {
        const numbers::LeadingNumber number = numbers::scanLeadingNumber(page(index).fields[field]);
        if (!number.found) {
            m_messages.emplace_back(enterANumber);
            return false;
        }
        // Stored field by field, so those before a refused one keep their new values: length "5"
        // with width "abc" sets the length to 5 and leaves the old width.
        values[field] = number.value;
    }
    return true;
}

void ExpectedWindow::writeFields(int index) {
    const std::vector<double>& values = m_fieldValues[static_cast<std::size_t>(index)];
    // Only the double is written, so anything that followed the number in the user's text is lost.
    for (std::size_t field = 0; field < values.size(); ++field)
        page(index).fields[field] = numbers::formatSignificant(values[field], fieldDigits);
}

} // namespace random_use
