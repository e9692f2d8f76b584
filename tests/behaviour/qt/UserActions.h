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
// Clicks into the field, selects all and pastes the text over it, as a user enters a text
// that the keyboard has no keys for, or a long one.
void pasteOver(QWidget& field, const QString& text);
void click(QWidget& widget);

} // namespace user
