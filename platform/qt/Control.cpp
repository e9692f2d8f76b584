/*
 * Carries out a Control's operations on the Qt widget behind it, looked up through widgetOf on
 * each call. Qt's widget classes keep their text in different places, so the methods try casts in
 * turn and fall back to the window title or window icon. The Control has to refer to a widget,
 * since the one found is used straight away.
 */
#include "platform/Control.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/Font.h"
#include "platform/Icon.h"
#include "platform/qt/Font.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Native.h"

namespace platform {

std::string Control::text() const {
    QWidget* widget = widgetOf(*this);
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else
        text = widget->windowTitle();
    return text.toStdString();
}

void Control::setText(std::string_view text) {
    QWidget* widget = widgetOf(*this);
    const QString shown = toQString(text);
    // Changes only the edit field of a combo box; its current index stays as it was.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setEditText(shown);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(shown);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(shown);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(shown);
    else
        widget->setWindowTitle(shown);
}

void Control::setFont(const Font& font) {
    widgetOf(*this)->setFont(qFont(font));
}

void Control::setIcon(const Icon& icon) {
    QWidget* widget = widgetOf(*this);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setIcon(qIcon(icon));
        // Without this the button would draw the icon at the style's own size.
        button->setIconSize(qSize(standardIconSize()));
    } else {
        widget->setWindowIcon(qIcon(icon));
    }
}

void Control::setFocus() {
    widgetOf(*this)->setFocus(Qt::OtherFocusReason);
}

void Control::selectAll() {
    QWidget* widget = widgetOf(*this);
    // lineEdit() is null for a combo box that is not editable; the cast below then gives null too
    // and nothing is selected.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        widget = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

void Control::hide() {
    widgetOf(*this)->hide();
}

void Control::placeAndShow(Rect rectInParent) {
    QWidget* widget = widgetOf(*this);
    // Placed before it is shown, so it does not appear at its old place first.
    widget->setGeometry(rectInParent.left, rectInParent.top, rectInParent.width,
                        rectInParent.height);
    widget->show();
}

Rect Control::clientRect() const {
    const QSize size = widgetOf(*this)->size();
    return {0, 0, size.width(), size.height()};
}

} // namespace platform
