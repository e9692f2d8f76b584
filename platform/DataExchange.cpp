/*
 * Carries numbers between a dialog's variables and its fields, one call per field in either
 * direction. The first unreadable field sets a flag that turns the later calls into no-ops.
 */
#include "platform/DataExchange.h"

#include "numbers/LeadingNumber.h"
#include "numbers/NumberFormat.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"

namespace platform {

namespace {

constexpr int significantDigits = 15;

} // namespace

void refuseWithoutNumber(Dialog& dialog, Control field) {
    messageBox(dialog, "Please enter a number.", programName(), MessageIcon::Warning);
    field.setFocus();
    field.selectAll();
}

DataExchange::DataExchange(Dialog& dialog, Direction direction)
    : m_dialog(dialog), m_direction(direction) {}

void DataExchange::text(int controlId, double& value) {
    if (m_failed)
        return;
    Control field = m_dialog.control(controlId);
    if (m_direction == Direction::Write) {
        field.setText(numbers::formatSignificant(value, significantDigits));
        return;
    }
    // Only the start of the text must be a number; without one, `value` keeps what it had.
    const numbers::LeadingNumber number = numbers::scanLeadingNumber(field.text());
    if (number.found) {
        value = number.value;
        return;
    }
    // Set before the message, so one failed read shows only one warning.
    m_failed = true;
    refuseWithoutNumber(m_dialog, field);
}

} // namespace platform
