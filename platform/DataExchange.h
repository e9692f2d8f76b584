#pragma once

class QLineEdit;
class QWidget;

namespace platform {

// Moves values between a dialog's members and its edit fields. Reading stops at the first
// field that holds no number: the user is told, the field gets the focus with its text
// selected, and the fields after it are left unread.
class DataExchange {
public:
    enum class Direction { Write, Read };

    DataExchange(QWidget* dialog, Direction direction);

    void text(QLineEdit* field, double& value);

    bool failed() const { return m_failed; }

private:
    QWidget* m_dialog;
    Direction m_direction;
    bool m_failed = false;
};

} // namespace platform
