/*
 * Turns a user's actions into Qt Test events on single widgets; the caller must have made the
 * window active first.
 */
#include "UserActions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace user {

void chooseItem(QComboBox& box, int index) {
    box.showPopup();
    QAbstractItemView* list = box.view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex item = list->model()->index(index, 0);
    // An item far down a long list has to be scrolled into view before its rectangle is taken, or
    // the click would land outside the viewport.
    list->scrollTo(item);
    const QPoint centre = list->visualRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void typeOver(QWidget& field, const QString& text) {
    field.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text sends no keys and would leave the old text selected but in place, so
    // Delete clears it.
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Delete);
    else
        QTest::keyClicks(&field, text);
}

void pasteOver(QWidget& field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

void click(QWidget& widget) {
    // The press goes to what lies under the pointer: a combo box's edit field, for one.
    const QPoint centre = widget.rect().center();
    QWidget* under = widget.childAt(centre);
    QWidget& target = under ? *under : widget;
    // The point must be in the target's own coordinates: a centre of 49,9 becomes 46,6 in a child
    // placed at 3,3.
    QTest::mouseClick(&target, Qt::LeftButton, {}, target.mapFrom(&widget, centre));
}

} // namespace user
