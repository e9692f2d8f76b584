/*
 * Shows a Qt message box with a single OK button over the owner's window, and works out the
 * program's name from the path of the running executable.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/Dialog.h"
#include "platform/ProgramName.h"
#include "platform/qt/Native.h"

namespace platform {

void messageBox(const Dialog& owner, std::string_view text, std::string_view caption,
                MessageIcon icon) {
    QMessageBox box(&widgetOf(owner));
    box.setIcon(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.setWindowTitle(toQString(caption));
    box.setText(toQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    // Runs an event loop of its own, so the caller goes on only once the box is closed.
    box.exec();
}

std::string programName() {
    return programNameOf(QCoreApplication::applicationFilePath().toStdString());
}

} // namespace platform
