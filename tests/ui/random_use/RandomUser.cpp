/*
 * Performs one random user action on the main window per call of act() and tells the expected
 * window what should change, so that the two can be compared. act() draws a kind by weight,
 * tryAct() routes it to its handler, and the handler sends the Qt events and returns a
 * description. A handler that finds no usable control returns nothing before it touches the
 * window, and act() draws again. All draws share m_random, so an added or removed draw changes
 * every action after it.
 */
#include "RandomUser.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <utility>

#include "MainWindowFixture.h"
#include "RandomText.h"
#include "UserActions.h"
#include "platform/qt/ComboBoxWidget.h"

namespace random_use {
namespace {

// The index counts in the page's boxNames, the same numbering that the expected window is given.
platform::ComboBoxWidget& boxOf(MainWindowFixture& fixture, int page, std::size_t box) {
    return *fixture.page(page).findChild<platform::ComboBoxWidget*>(describe(page).boxNames[box]);
}

QString quoted(const QString& text) {
    return '"' + shortened(text) + '"';
}

QString onPage(int page, const QString& what) {
    // Both places are filled in one call, so a percent sign inside the inserted text is not taken
    // for a place.
    return QString("%1 page: %2").arg(describe(page).title, what);
}

// The calculator page that holds the widget, also inside one of its drop-down lists; -1 for
// none.
int pageOf(MainWindowFixture& fixture, const QWidget* widget) {
    // From the line edit inside a box the parents lead up to the page. Focus outside the
    // calculator pages runs out of parents and gives -1, which pressEnter takes as no calculation.
    for (; widget; widget = widget->parentWidget()) {
        for (int page = 0; page < CalculatorPageCount; ++page) {
            if (widget == &fixture.page(page))
                return page;
        }
    }
    return -1;
}

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

RandomUser::RandomUser(MainWindowFixture& fixture, ExpectedWindow& expected, std::uint64_t seed)
    : m_fixture(fixture), m_expected(expected), m_random(seed) {}

Action RandomUser::act() {
    // Comes first because QApplication::focusWidget() is null while no window is active, and the
    // key actions aim at the focus.
    returnToWindow();
    // Calculations and entries are what users do most; some actions apply on certain pages
    // only, and another is drawn when the shown page has no use for the one drawn.
    static constexpr std::array<std::pair<Kind, int>, 11> weights{{
        {ChooseItem, 15},
        {StepWithArrowKey, 7},
        {TypeIntoBox, 18},
        {TypeIntoField, 6},
        {ClickCalculate, 14},
        {PressEnter, 14},
        {PressEscape, 5},
        {GetFeatureSize, 5},
        {SwitchTab, 10},
        {MoveFocus, 4},
        {ClickDisabledBox, 2},
    }};
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    for (;;) {
        int roll = below(m_random, total);
        for (const auto& [kind, weight] : weights) {
            // Each weight passed is taken off the roll: 25 becomes 10 after ChooseItem and 3 after
            // StepWithArrowKey, and 3 is below 18, so TypeIntoBox is drawn.
            if (roll < weight) {
                if (std::optional<Action> action = tryAct(kind))
                    return *action;
                // Leaves only the inner loop, for a new roll. Enter, Escape, tab and focus actions
                // never decline, so any page has something to draw.
                break;
            }
            roll -= weight;
        }
    }
}

std::optional<Action> RandomUser::tryAct(Kind kind) {
    switch (kind) {
    case PressEnter:
        return pressEnter();
    case PressEscape:
        return pressEscape();
    case SwitchTab:
        return switchTab();
    case MoveFocus:
        return moveFocus();
    default:
        break;
    }
    // The other actions use the controls of the calculator page shown.
    const int page = m_fixture.tabControl().currentIndex();
    // The handlers below look up the page's description and boxes, so a tab past the calculator
    // pages must stop here.
    if (page >= CalculatorPageCount)
        return std::nullopt;
    switch (kind) {
    case ChooseItem:
        return chooseItem(page);
    case StepWithArrowKey:
        return stepWithArrowKey(page);
    case TypeIntoBox:
        return typeIntoBox(page);
    case TypeIntoField:
        return typeIntoField(page);
    case ClickCalculate:
        return clickCalculate(page);
    case GetFeatureSize:
        return page == DistancePage ? std::optional(getFeatureSize()) : std::nullopt;
    case ClickDisabledBox:
        return clickDisabledBox(page);
    default:
        return std::nullopt;
    }
}

std::optional<Action> RandomUser::chooseItem(int page) {
    const std::optional<std::size_t> index = enabledBox(page);
    if (!index)
        return std::nullopt;
    platform::ComboBoxWidget& box = boxOf(m_fixture, page, *index);
    // "Result" often, so that two or more boxes are at it often enough.
    const int item = below(m_random, 100) < 40 ? 0 : below(m_random, box.count());
    user::chooseItem(box, item);
    m_expected.chooseItem(page, *index, item);
    return Action{onPage(page, QString("choose item %1 of %2").arg(item).arg(nameOf(&box)))};
}

std::optional<Action> RandomUser::stepWithArrowKey(int page) {
    const std::optional<std::size_t> index = enabledBox(page);
    if (!index)
        return std::nullopt;
    platform::ComboBoxWidget& box = boxOf(m_fixture, page, *index);
    const bool down = below(m_random, 2) == 0;
    // Worked out before the key is sent, as the key itself moves the selection. At item 3 of a
    // list of 4, Down aims at 4, and the expected window is told nothing.
    const int target = box.selection() + (down ? 1 : -1);
    // Clicks the text part, since a click on the box's arrow would open the list instead.
    QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
    QTest::keyClick(focused(), down ? Qt::Key_Down : Qt::Key_Up);
    // Past either end of the list, or up from no selection, the key does nothing.
    if (target >= 0 && target < box.count())
        m_expected.chooseItem(page, *index, target);
    return Action{
        onPage(page, QString("click into %1, press %2").arg(nameOf(&box), down ? "Down" : "Up"))};
}

std::optional<Action> RandomUser::typeIntoBox(int page) {
    const std::optional<std::size_t> index = enabledBox(page);
    if (!index)
        return std::nullopt;
    platform::ComboBoxWidget& box = boxOf(m_fixture, page, *index);
    const QString text = randomText(m_random);
    // enter runs first, as an argument, so the real box changes before the expected one, which
    // gets the text as cut to the box's limit.
    m_expected.type(page, *index, enter(box, text));
    return Action{onPage(page, QString("enter %1 into %2").arg(quoted(text), nameOf(&box)))};
}

std::optional<Action> RandomUser::typeIntoField(int page) {
    const std::vector<const char*>& names = describe(page).fieldNames;
    if (names.empty())
        return std::nullopt;
    const auto index = static_cast<std::size_t>(below(m_random, int(names.size())));
    auto& field = *m_fixture.page(page).findChild<QLineEdit*>(names[index]);
    const QString text = randomText(m_random);
    const QString entered = enter(field, text);
    // Keys and paste leave a read-only field as it is, so no change is expected, but the attempt
    // still counts as an action.
    if (!field.isReadOnly())
        m_expected.typeIntoField(page, index, entered);
    return Action{onPage(page, QString("enter %1 into %2").arg(quoted(text), nameOf(&field)))};
}

Action RandomUser::clickCalculate(int page) {
    user::click(*m_fixture.page(page).findChild<QPushButton*>("calculateButton"));
    m_expected.calculate(page);
    // The page goes along as calculatedPage, which tells the caller that there is a calculation to
    // check.
    return {onPage(page, "click Calculate"), page};
}

Action RandomUser::pressEnter() {
    // Taken before the key is sent: handling it may move the focus, and both the page and the
    // report must name the widget that got the key.
    QWidget* target = focused();
    const int page = pageOf(m_fixture, target);
    const bool keypad = below(m_random, 2) == 0;
    // Qt has separate key codes for the keypad's Enter and the main Return, so code that handles
    // just one of them would be noticed.
    QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
    Action action{
        QString("press %1 on %2").arg(keypad ? "keypad Enter" : "Return", nameOf(target))};
    // Enter is expected to calculate from whatever widget of the page has the focus, a button or a
    // read-only field included.
    if (page >= 0) {
        m_expected.calculate(page);
        action.calculatedPage = page;
    }
    return action;
}

Action RandomUser::pressEscape() {
    QWidget* target = focused();
    // The expected window is not told, so anything that Escape changes in the compared state
    // counts as a difference.
    QTest::keyClick(target, Qt::Key_Escape);
    return {QString("press Escape on %1").arg(nameOf(target))};
}

Action RandomUser::getFeatureSize() {
    user::click(*m_fixture.page(DistancePage).findChild<QPushButton*>("getFeatureSizeButton"));
    m_expected.getFeatureSize();
    return {onPage(DistancePage, "click Get Feature size"), std::nullopt, true};
}

Action RandomUser::switchTab() {
    // Covers all tabs, also those past the calculator pages, and may draw the one already shown.
    const int tab = below(m_random, CVelkCalcDlg::pageCount);
    m_fixture.clickTab(tab);
    m_expected.selectTab(tab);
    return {QString("click tab %1").arg(tab)};
}

Action RandomUser::moveFocus() {
    QWidget* target = focused();
    const bool forward = below(m_random, 2) == 0;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(target, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    return {QString("press %1 on %2").arg(forward ? "Tab" : "Shift+Tab", nameOf(target))};
}

std::optional<Action> RandomUser::clickDisabledBox(int page) {
    std::vector<platform::ComboBoxWidget*> disabled;
    for (std::size_t index = 0; index < describe(page).boxNames.size(); ++index) {
        if (!boxOf(m_fixture, page, index).isEnabled())
            disabled.push_back(&boxOf(m_fixture, page, index));
    }
    if (disabled.empty())
        return std::nullopt;
    platform::ComboBoxWidget& box =
        *disabled[static_cast<std::size_t>(below(m_random, int(disabled.size())))];
    // A disabled box must ignore the click, so the expected window hears nothing of it.
    user::click(box);
    return Action{onPage(page, QString("click the disabled %1").arg(nameOf(&box)))};
}

std::optional<std::size_t> RandomUser::enabledBox(int page) {
    // Collecting the indexes first gives each enabled box the same chance, and with none enabled
    // no random number is used up.
    std::vector<std::size_t> enabled;
    for (std::size_t index = 0; index < describe(page).boxNames.size(); ++index) {
        if (boxOf(m_fixture, page, index).isEnabled())
            enabled.push_back(index);
    }
    if (enabled.empty())
        return std::nullopt;
    return enabled[static_cast<std::size_t>(below(m_random, int(enabled.size())))];
}

// Types the text, or pastes it over the field's text when no keyboard types it; answers what
// the field then holds: the text, cut at the field's length limit.
QString RandomUser::enter(QWidget& field, const QString& text) {
    if (typedByKeys(text)) {
        user::typeOver(field, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        field.setFocus(Qt::MouseFocusReason);
        // Selects the old text so that the paste replaces it, as typeOver does for typed text.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    }
    auto* box = qobject_cast<QComboBox*>(&field);
    const QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(&field);
    // Computed from the limit and not read back from the widget, so that characters lost on the
    // way show up as a difference. A limit of 5 makes "12345" of "1234567".
    return text.left(edit->maxLength());
}

// A window manager activates the window again when a message box over it closes; the
// offscreen platform does not.
void RandomUser::returnToWindow() {
    QWidget& window = m_fixture.window();
    if (window.isActiveWindow())
        return;
    // Without the wait the next keys could be sent while the window still has no focus widget.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QWidget* RandomUser::focused() {
    QWidget* widget = QApplication::focusWidget();
    // Falls back to the window, so the key actions always have a widget to send to and to name.
    return widget ? widget : &m_fixture.window();
}

} // namespace random_use
