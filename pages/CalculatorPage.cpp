#include "pages/CalculatorPage.h"

#include <QKeyEvent>
#include <QPushButton>

#include "pages/QuantityBoxView.h"
#include "platform/Fonts.h"
#include "platform/Icons.h"
#include "platform/MessageBox.h"
#include "platform/PagePainting.h"

namespace pages {

using Direction = platform::DataExchange::Direction;

CalculatorPage::CalculatorPage(const platform::DialogTemplate& dialogTemplate, Layout layout)
    : platform::Dialog(dialogTemplate), m_layout(std::move(layout)) {}

bool CalculatorPage::onInitDialog() {
    platform::Dialog::onInitDialog();

    m_pageFont = platform::pageFont(control(m_layout.fontSourceId)->font());
    for (int id : m_layout.pageFontIds)
        control(id)->setFont(m_pageFont);

    for (std::size_t i = 0; i < m_layout.startBoxes.size(); ++i)
        load(box(i), m_layout.startBoxes[i]);

    auto* button = control<QPushButton>(calculateButtonId);
    button->setIcon(platform::loadIcon("calculate"));
    button->setIconSize(platform::standardIconSize());
    connect(button, &QPushButton::clicked, this, &CalculatorPage::calculate);

    platform::colourPageControls(*this);
    return true;
}

void CalculatorPage::calculate() {
    updateData(Direction::Read);
    runCalculation();
}

bool CalculatorPage::preTranslateKeyPress(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        calculate();
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void CalculatorPage::paintEvent(QPaintEvent*) {
    platform::paintWhitePage(*this);
}

platform::ComboBox& CalculatorPage::box(std::size_t index) const {
    return *control<platform::ComboBox>(m_layout.boxIds.at(index));
}

void CalculatorPage::writeResult(std::size_t index, const std::string& text) {
    box(index).setTextWithoutSelection(QString::fromStdString(text));
}

void CalculatorPage::runCalculation() {
    std::vector<model::QuantityBox> boxes;
    boxes.reserve(m_layout.boxIds.size());
    for (std::size_t i = 0; i < m_layout.boxIds.size(); ++i)
        boxes.push_back(snapshotOf(box(i)));

    const model::Calculation calculation = m_layout.solve(boxes);
    if (calculation.onlyOneResult) {
        platform::messageBox(this, QStringLiteral("Only one result！"), QStringLiteral("Attention"),
                             platform::MessageIcon::Warning);
        if (m_layout.writeBackAfterMessage)
            updateData(Direction::Write);
        return;
    }
    for (std::size_t step = 0; step < calculation.steps.size(); ++step) {
        if (step > 0) {
            updateData(Direction::Write);
            updateData(Direction::Read);
        }
        for (const model::ResultWrite& write : calculation.steps[step])
            writeResult(write.box, write.text);
    }
    updateData(Direction::Write);
}

} // namespace pages
