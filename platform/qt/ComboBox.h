#pragma once

#include <QComboBox>

namespace platform {

// An editable drop-down list with the selection rules of a dialog combo box: items stay in
// the order they were inserted, and a typed or written text leaves no selection while the
// text stays as it is, even when it equals one of the items.
class ComboBoxWidget : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBoxWidget(QWidget* parent = nullptr);

    void insertAt(int index, const QString& text);
    void setSelection(int index);
    int selection() const { return currentIndex(); }
    // Clears the selection, then sets the text.
    void setTextWithoutSelection(const QString& text);

Q_SIGNALS:
    // The user typed or chose a new text; the program's own changes are not reported.
    void textChangedByUser();

private:
    void dropSelectionKeepingText(const QString& typed);
};

} // namespace platform
