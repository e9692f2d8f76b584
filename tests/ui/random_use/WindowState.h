#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "CalculatorPages.h"
#include "pages/model/QuantityBox.h"

class MainWindowFixture;

namespace random_use {

struct BoxState {
    QStringList items;
    int selection;
    QString text;

    bool atResult() const { return selection == model::QuantityBox::resultItem; }
    model::QuantityBox toModel() const;

    friend bool operator==(const BoxState&, const BoxState&) = default;
};

// What the user can see and change on one calculator page.
struct PageState {
    std::vector<BoxState> boxes; // in the order of the page's model
    std::vector<QString> fields; // in exchange order

    friend bool operator==(const PageState&, const PageState&) = default;
};

struct WindowState {
    bool open;
    int tab;
    QString shownPages; // one digit per page in tab order, 1 for shown: "0100"
    std::array<PageState, CalculatorPageCount> pages;

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState readWindow(MainWindowFixture& fixture);

// One line per difference; empty when the two are equal.
QStringList differences(const WindowState& expected, const WindowState& actual);

// Every page's boxes and fields, one line per page.
QStringList describeWindow(const WindowState& state);

// A text shortened for a report: long typed texts run to 32767 characters.
QString shortened(const QString& text);

} // namespace random_use
