#include "platform/ComboBox.h"

#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);

    // A stock editable combo box selects the item equal to the typed text when editing ends;
    // a typed text must stay a plain text without a selection.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);

    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::dropSelectionKeepingText);
}

void ComboBox::insertAt(int index, const QString& text)
{
    // Inserting into an empty list would select the first item; the page picks its own.
    const QSignalBlocker blocker(this);
    const QString shown = currentText();
    const int selected = currentIndex();
    insertItem(index, text);
    if (selected == noSelection) {
        setCurrentIndex(noSelection);
        setEditText(shown);
    }
}

void ComboBox::setSelection(int index)
{
    if (index < 0 || index >= count()) {
        setCurrentIndex(noSelection);
        return;
    }
    setCurrentIndex(index);
}

void ComboBox::setTextWithoutSelection(const QString& text)
{
    setCurrentIndex(noSelection);
    setEditText(text);
}

void ComboBox::dropSelectionKeepingText(const QString& typed)
{
    if (currentIndex() == noSelection)
        return;
    QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    setTextWithoutSelection(typed);
    edit->setCursorPosition(cursor);
}

} // namespace platform
