#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MessageIcon { Warning };

// A modal message box with an OK button; its answer is not used. Every message the program
// shows goes through here.
void messageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon);

// The program file's name without its extension, the caption of the dialog manager's own
// messages.
QString programName();

} // namespace platform
