#include "platform/DataExchange.h"

#include <QLineEdit>

#include "pages/model/LeadingNumber.h"
#include "pages/model/NumberFormat.h"
#include "platform/MessageBox.h"

namespace platform {

namespace {

constexpr int significantDigits = 15;

} // namespace

DataExchange::DataExchange(QWidget* dialog, Direction direction)
    : m_dialog(dialog), m_direction(direction)
{
}

void DataExchange::text(QLineEdit* field, double& value)
{
    if (m_failed)
        return;
    if (m_direction == Direction::Write) {
        field->setText(QString::fromStdString(model::formatSignificant(value, significantDigits)));
        return;
    }
    const model::LeadingNumber number = model::scanLeadingNumber(field->text().toStdString());
    if (number.found) {
        value = number.value;
        return;
    }
    m_failed = true;
    messageBox(m_dialog, QStringLiteral("Please enter a number."), programName(), MessageIcon::Warning);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

} // namespace platform
