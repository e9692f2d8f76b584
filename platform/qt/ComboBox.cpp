#include "platform/qt/ComboBox.h"

#include <QLineEdit>

#include "platform/ComboBox.h"
#include "platform/qt/Native.h"

namespace platform {

ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);

    // A stock editable combo box selects the item equal to the typed text when editing ends;
    // a typed text must stay a plain text without a selection.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);

    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        dropSelectionKeepingText(typed);
        Q_EMIT textChangedByUser();
    });
    // By the time a choice is reported, the edit field shows the chosen item.
    connect(this, &QComboBox::activated, this, &ComboBoxWidget::textChangedByUser);
}

void ComboBoxWidget::insertAt(int index, const QString& text) {
    // Inserting into an empty list would select the first item; the page picks its own.
    const QSignalBlocker blocker(this);
    const QString shown = currentText();
    const int selected = currentIndex();
    insertItem(index, text);
    if (selected == ComboBox::noSelection) {
        setCurrentIndex(ComboBox::noSelection);
        setEditText(shown);
    }
}

void ComboBoxWidget::setSelection(int index) {
    if (index < 0 || index >= count()) {
        setCurrentIndex(ComboBox::noSelection);
        return;
    }
    setCurrentIndex(index);
}

void ComboBoxWidget::setTextWithoutSelection(const QString& text) {
    setCurrentIndex(ComboBox::noSelection);
    setEditText(text);
}

void ComboBoxWidget::dropSelectionKeepingText(const QString& typed) {
    if (currentIndex() == ComboBox::noSelection)
        return;
    QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    setTextWithoutSelection(typed);
    edit->setCursorPosition(cursor);
}

namespace {

ComboBoxWidget& widget(const ComboBox& box) {
    return *static_cast<ComboBoxWidget*>(widgetOf(box));
}

} // namespace

void ComboBox::insertAt(int index, std::string_view text) {
    widget(*this).insertAt(index, toQString(text));
}

int ComboBox::count() const {
    return widget(*this).count();
}

std::string ComboBox::itemText(int index) const {
    return widget(*this).itemText(index).toStdString();
}

void ComboBox::setSelection(int index) {
    widget(*this).setSelection(index);
}

int ComboBox::selection() const {
    return widget(*this).selection();
}

void ComboBox::setTextWithoutSelection(std::string_view text) {
    widget(*this).setTextWithoutSelection(toQString(text));
}

} // namespace platform
