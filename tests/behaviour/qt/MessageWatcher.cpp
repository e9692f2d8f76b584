/*
 * Catches message boxes through an event filter on the whole application, so a test need not know
 * which code opens one. The application object must exist before a watcher is made.
 */
#include "MessageWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

behaviour::MessageIcon iconOf(const QMessageBox& box) {
    switch (box.icon()) {
    case QMessageBox::NoIcon:
        return behaviour::MessageIcon::None;
    case QMessageBox::Warning:
        return behaviour::MessageIcon::Warning;
    default:
        return behaviour::MessageIcon::Other;
    }
}

} // namespace

MessageWatcher::MessageWatcher() {
    qApp->installEventFilter(this);
}

MessageWatcher::~MessageWatcher() {
    qApp->removeEventFilter(this);
}

bool MessageWatcher::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
        // The context is asked for before the box is answered, so it describes the moment of
        // showing.
        m_messages.push_back({box->text().toStdString(), box->windowTitle().toStdString(),
                              iconOf(*box), m_context ? m_context() : std::string()});
        // Clicking is left to the event loop, after the show event has been handled. Naming the
        // box as context drops the call if the box is destroyed first. A box needs an OK button to
        // be answered.
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    }
    return QObject::eventFilter(watched, event);
}
