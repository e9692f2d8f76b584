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
// Runs a short script of box entries: "box#2" chooses item 2 of the box named box, and
// "box=text" types the text over it.
template <class Fixture> void enterAll(Fixture& fixture, const QStringList& entries);
void click(QWidget& widget);
void pressKey(QWidget& widget, Qt::Key key);

template <class Fixture> void enterAll(Fixture& fixture, const QStringList& entries) {
    for (const QString& entry : entries) {
        const qsizetype item = entry.indexOf(QLatin1Char('#'));
        const qsizetype typed = entry.indexOf(QLatin1Char('='));
        if (item > 0)
            chooseItem(fixture.box(qPrintable(entry.left(item))), entry.mid(item + 1).toInt());
        else if (typed > 0)
            typeOver(fixture.box(qPrintable(entry.left(typed))), entry.mid(typed + 1));
        else
            qFatal("bad entry %s", qPrintable(entry));
    }
}

} // namespace user
