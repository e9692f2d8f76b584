#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>

// What a user does with the mouse and keyboard, as the tests need it.
namespace user {

// Opens the list and clicks the item.
void chooseItem(QComboBox& box, int index);
// Clicks into the field, selects all and types the text over it.
void typeOver(QWidget& field, const QString& text);
// Selects all and commits the text through the input method, as a user enters text that
// the keyboard has no keys for, or pastes a long text.
void enterOver(QWidget& field, const QString& text);
void click(QWidget& widget);
void pressKey(QWidget& widget, Qt::Key key);

} // namespace user
