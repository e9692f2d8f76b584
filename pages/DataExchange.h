#pragma once

#include "platform/Control.h"
#include "platform/Dialog.h"

namespace pages {

// "Please enter a number.", then the focus to `field` with its whole text selected: how a
// dialog refuses a field or box that holds no number.
void refuseWithoutNumber(platform::Dialog& dialog, platform::Control field);

// Moves values between a dialog's members and its edit fields. Reading stops at the first
// field that holds no number: the user is told, the field gets the focus with its text
// selected, and the fields after it are left unread.
class DataExchange {
public:
    enum class Direction { Write, Read };

    DataExchange(platform::Dialog& dialog, Direction direction);

    // A double in the edit field `controlId`: written with 15 significant digits, read as the
    // leading number of its text.
    void text(int controlId, double& value);

    bool failed() const { return m_failed; }

private:
    platform::Dialog& m_dialog;
    Direction m_direction;
    bool m_failed = false;
};

} // namespace pages
