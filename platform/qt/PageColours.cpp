/*
 * Gives the labels of a page black text, and the line edits that cannot be typed into black text
 * on white, changing only those roles of each palette.
 */
#include "platform/qt/PageColours.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace platform {

void colourPageControls(QWidget& page) {
    for (QLabel* label : page.findChildren<QLabel*>()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    for (QLineEdit* field : page.findChildren<QLineEdit*>()) {
        // An editable combo box holds a QLineEdit as its child, and findChildren() searches all
        // levels, so that field turns up here and has to be left out.
        const bool ownField = qobject_cast<QComboBox*>(field->parentWidget()) == nullptr;
        if (ownField && (field->isReadOnly() || !field->isEnabled())) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Text, Qt::black);
            palette.setColor(QPalette::Base, Qt::white);
            field->setPalette(palette);
        }
    }
}

} // namespace platform
