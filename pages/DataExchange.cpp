/*
 * Carries doubles between edit fields and a dialog's members, one text() call for each field, with
 * the direction fixed at construction. The first refused field sets a flag that turns the later
 * calls into no-ops.
 */
#include "pages/DataExchange.h"

#include "numbers/LeadingNumber.h"
#include "numbers/NumberFormat.h"
#include "platform/MessageBox.h"

namespace pages {

namespace {

// Fifteen digits hide binary noise: 1.65 appears as 1.65, where 17 digits would give
// 1.6499999999999999.
constexpr int significantDigits = 15;

} // namespace

void refuseWithoutNumber(platform::Dialog& dialog, platform::Control field) {
    platform::messageBox(dialog, "Please enter a number.", platform::programName(),
                         platform::MessageIcon::Warning);
    field.setFocus();
    field.selectAll();
}

DataExchange::DataExchange(platform::Dialog& dialog, Direction direction)
    : m_dialog(dialog), m_direction(direction) {}

void DataExchange::text(int controlId, double& value) {
    if (m_failed)
        return;
    platform::Control field = m_dialog.control(controlId);
    if (m_direction == Direction::Write) {
        field.setText(numbers::formatSignificant(value, significantDigits));
        return;
    }
    const numbers::LeadingNumber number = numbers::scanLeadingNumber(field.text());
    if (number.found) {
        value = number.value;
        return;
    }
    // The member keeps its earlier value, as nothing is assigned on this path.
    m_failed = true;
    refuseWithoutNumber(m_dialog, field);
}

} // namespace pages
