/*
 * Takes a snapshot of the main window through its widgets, compares two snapshots and turns them
 * into text for a failure report. readWindow walks the pages by index and finds the widgets by the
 * names that describe() lists, so a box or field has the same position in a PageState as its name
 * has in the description. differences relies on that pairing to name what differs.
 */
#include "WindowState.h"

#include <QLineEdit>

#include "MainWindowFixture.h"
#include "platform/qt/ComboBoxWidget.h"

namespace random_use {
namespace {

BoxState readBox(const platform::ComboBoxWidget& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    // Selection and text are read separately because neither follows from the other: a typed "40"
    // stands with selection -1 even where "40" is also an item.
    return {items, box.selection(), box.text()};
}

QString describeBox(const BoxState& box) {
    // The number goes in first and the text last, so a typed "%1" is never taken for a place to
    // fill.
    return QString("#%1 \"%2\"").arg(box.selection).arg(shortened(box.text));
}

} // namespace

model::QuantityBox BoxState::toModel() const {
    std::vector<std::string> modelItems;
    for (const QString& item : items)
        modelItems.push_back(item.toStdString());
    return model::QuantityBox::shown(std::move(modelItems), selection, text.toStdString());
}

WindowState readWindow(MainWindowFixture& fixture) {
    WindowState state{fixture.window().isVisible(), fixture.tabControl().currentIndex(), {}, {}};
    for (const QWidget* page : fixture.pages())
        state.shownPages += page->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    for (int index = 0; index < CalculatorPageCount; ++index) {
        const PageDescription& description = describe(index);
        const QWidget& page = fixture.page(index);
        PageState& shown = state.pages[static_cast<std::size_t>(index)];
        // Each listed name must belong to a ComboBoxWidget below this page, because the result of
        // findChild is dereferenced at once. The same holds for the line edits below.
        for (const char* name : description.boxNames)
            shown.boxes.push_back(readBox(*page.findChild<platform::ComboBoxWidget*>(name)));
        for (const char* name : description.fieldNames)
            shown.fields.push_back(page.findChild<QLineEdit*>(name)->text());
    }
    return state;
}

QStringList differences(const WindowState& expected, const WindowState& actual) {
    QStringList lines;
    if (expected.open != actual.open)
        lines << QString("window open: expected %1, is %2").arg(expected.open).arg(actual.open);
    if (expected.tab != actual.tab)
        lines << QString("tab: expected %1, is %2").arg(expected.tab).arg(actual.tab);
    if (expected.shownPages != actual.shownPages)
        lines << QString("shown pages: expected %1, are %2")
                     .arg(expected.shownPages, actual.shownPages);
    for (int index = 0; index < CalculatorPageCount; ++index) {
        const PageDescription& description = describe(index);
        const PageState& want = expected.pages[static_cast<std::size_t>(index)];
        const PageState& have = actual.pages[static_cast<std::size_t>(index)];
        // The expected page sets the number of rounds, so the actual page needs at least as many
        // entries.
        for (std::size_t box = 0; box < want.boxes.size(); ++box) {
            if (want.boxes[box] == have.boxes[box])
                continue;
            lines << QString("%1 page, %2: expected %3, is %4")
                         .arg(description.title, description.boxNames[box],
                              describeBox(want.boxes[box]), describeBox(have.boxes[box]));
            // describeBox leaves the items out, so without this line two boxes that differ only in
            // their items would be reported with identical descriptions.
            if (want.boxes[box].items != have.boxes[box].items)
                lines
                    << QString("  and its items changed: %1").arg(have.boxes[box].items.join('|'));
        }
        for (std::size_t field = 0; field < want.fields.size(); ++field) {
            if (want.fields[field] != have.fields[field])
                lines << QString("%1 page, %2: expected \"%3\", is \"%4\"")
                             .arg(description.title, description.fieldNames[field],
                                  shortened(want.fields[field]), shortened(have.fields[field]));
        }
    }
    return lines;
}

QStringList describeWindow(const WindowState& state) {
    QStringList lines{QString("  tab %1").arg(state.tab)};
    for (int index = 0; index < CalculatorPageCount; ++index) {
        const PageState& page = state.pages[static_cast<std::size_t>(index)];
        QStringList parts;
        for (const BoxState& box : page.boxes)
            parts << describeBox(box);
        for (const QString& field : page.fields)
            parts << '"' + shortened(field) + '"';
        lines << QString("  %1: %2").arg(describe(index).title, parts.join(", "));
    }
    return lines;
}

QString shortened(const QString& text) {
    constexpr qsizetype shown = 40;
    // A text of 40 characters stays whole; one of 32767 becomes its first 40 followed by "…(32767
    // characters)".
    QString visible = text.size() <= shown
                          ? text
                          : text.left(shown) + QString("…(%1 characters)").arg(text.size());
    QString escaped;
    for (const QChar c : visible)
        escaped += c.isPrint() ? QString(c) : QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    return escaped;
}

} // namespace random_use
