/*
 * Turns user gestures into Qt test events sent to a widget, which gets the focus first where text
 * goes in.
 */
#include "UserActions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace user {

void chooseItem(QComboBox& box, int index) {
    box.showPopup();
    QAbstractItemView* list = box.view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex item = list->model()->index(index, 0);
    // An item outside the visible part of a long list cannot be hit by a click in the viewport
    // until it is scrolled in.
    list->scrollTo(item);
    const QPoint centre = list->visualRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void typeOver(QWidget& field, const QString& text) {
    field.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    // With everything selected, typing replaces the old text; an empty text has no keys to do
    // that, so Delete clears it.
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Delete);
    else
        QTest::keyClicks(&field, text);
}

void enterOver(QWidget& field, const QString& text) {
    field.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    // The commit has to reach the widget that edits: a combo box's line edit, else the focus
    // proxy, else the field itself.
    QWidget* receiver = field.focusProxy() ? field.focusProxy() : &field;
    if (auto* box = qobject_cast<QComboBox*>(&field))
        receiver = box->lineEdit();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(receiver, &commit);
}

void click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void pressKey(QWidget& widget, Qt::Key key) {
    QTest::keyClick(&widget, key);
}

} // namespace user
