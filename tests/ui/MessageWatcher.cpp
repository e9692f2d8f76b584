/*
 * Filters the application's events while the watcher lives, so a message box shown by any code
 * under test is recorded and then closed with a click on OK.
 */
#include "MessageWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

MessageWatcher::MessageWatcher() {
    qApp->installEventFilter(this);
}

MessageWatcher::~MessageWatcher() {
    qApp->removeEventFilter(this);
}

QStringList MessageWatcher::texts() const {
    QStringList texts;
    for (const Message& message : m_messages)
        texts << message.text;
    return texts;
}

bool MessageWatcher::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
        m_messages.push_back(
            {box->text(), box->windowTitle(), box->icon(), m_context ? m_context() : QString()});
        // Waits for the event loop, as the box is still being shown here; with box as the context
        // object the click is dropped if the box goes first.
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    }
    return QObject::eventFilter(watched, event);
}
