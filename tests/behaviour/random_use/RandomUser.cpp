/*
 * Draws weighted random actions and carries them out through the driver on the real window, while
 * telling the ExpectedWindow what should come of them. act draws a kind; tryAct runs it, or
 * declines when the shown page has no use for it, and act draws again. Actions that should change
 * nothing are not passed to the ExpectedWindow, so its state stays as it was. All draws come from
 * one generator, seeded in the constructor. act does not call ExpectedWindow::beginAction, so its
 * caller has to do that before each action, or messages of earlier ones stay in the list.
 */
#include "RandomUser.h"

#include <array>
#include <cstring>
#include <utility>

#include "CameraControls.h"
#include "CameraText.h"
#include "DialogControls.h"
#include "Driver.h"
#include "RandomText.h"
#include "app/MainWindow.h"
#include "resources/templates/Templates.h"

namespace random_use {
namespace {

using behaviour::driver;
using behaviour::Key;

std::string quoted(const std::string& text) {
    return '"' + shortened(text) + '"';
}

// The Camera page has to be told apart first, since describe throws for it; boxNamesOf and
// fieldNamesOf do the same.
std::string onPage(int page, const std::string& what) {
    return std::string(page == CameraPage ? "Camera" : describe(page).title) + " page: " + what;
}

const std::vector<const char*>& boxNamesOf(int page) {
    return page == CameraPage ? cameraBoxNames() : describe(page).boxNames;
}

// The Camera page's fields are read-only: what is typed there must change nothing.
const std::vector<const char*>& fieldNamesOf(int page) {
    return page == CameraPage ? cameraFigureNames() : describe(page).fieldNames;
}

// Reads the styles from the dialog's template, not from the live control. A name that the template
// lacks counts as writable.
bool isReadOnly(const platform::Dialog& page, const char* name) {
    for (const platform::ControlTemplate& control : page.dialogTemplate().controls) {
        if (std::strcmp(control.name, name) == 0)
            return (control.styles & platform::style::readOnly) != 0;
    }
    return false;
}

} // namespace

// Both windows are kept by reference and must outlive this object.
RandomUser::RandomUser(app::MainWindow& window, ExpectedWindow& expected, std::uint64_t seed)
    : m_window(window), m_expected(expected), m_random(seed) {}

// Repeats until an action has been carried out. It comes to an end because some kinds, such as
// PressEnter and SwitchTab, work on whatever page is shown.
Action RandomUser::act() {
    // Calculations and entries are what users do most; some actions apply on certain pages
    // only, and another is drawn when the shown page has no use for the one drawn.
    static constexpr std::array<std::pair<Kind, int>, 13> weights{{
        {ChooseItem, 15},
        {StepWithArrowKey, 7},
        {TypeIntoBox, 18},
        {TypeIntoField, 6},
        {ClickCalculate, 14},
        {ClickCopy, 4},
        {PressEnter, 14},
        {PressEscape, 5},
        {GetFeatureSize, 5},
        {SwitchTab, 10},
        {MoveFocus, 4},
        {ClickDisabledBox, 2},
        {TurnScreen, 2},
    }};
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    for (;;) {
        // The weights add up to 106, so the roll is 0 to 105. A roll of 20 passes ChooseItem,
        // leaves 20 - 15 = 5 and stops at StepWithArrowKey, since 5 is less than 7.
        int roll = below(m_random, total);
        for (const auto& [kind, weight] : weights) {
            if (roll < weight) {
                if (std::optional<Action> action = tryAct(kind))
                    return *action;
                // Leaves only the walk through the weights; the outer loop then makes a new roll.
                break;
            }
            roll -= weight;
        }
    }
}

// When it answers nullopt, nothing has been done to either window, though random draws may have
// been used up. That lets act try another kind without a trace of the first.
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
    case TurnScreen:
        return driver().screenTurns() ? std::optional(turnScreen()) : std::nullopt;
    default:
        break;
    }
    // The other actions use the controls of the calculator page or the Camera page shown.
    const int page =
        platform::TabControl(m_window.control(templates::window::TabControl)).currentIndex();
    const bool camera = page == CameraPage;
    // Tab numbers serve as page numbers: 0 to 2 are the calculator pages and 3 is the Camera page.
    // On another tab only the kinds handled above can apply.
    if (page >= CalculatorPageCount && !camera)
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
        return camera ? std::nullopt : std::optional(clickCalculate(page));
    case ClickCopy:
        return camera ? std::optional(clickCopy()) : std::nullopt;
    case GetFeatureSize:
        return page == DistancePage ? std::optional(getFeatureSize()) : std::nullopt;
    case ClickDisabledBox:
        return clickDisabledBox(page);
    default:
        return std::nullopt;
    }
}

// Item 0 gets 40% of the draws and its share of the rest: in a list of five, 40 + 60 / 5 = 52%.
// The list must hold at least one item, since below needs a bound of 1 or more.
std::optional<Action> RandomUser::chooseItem(int page) {
    const std::optional<std::size_t> index = enabledBox(page);
    if (!index)
        return std::nullopt;
    const platform::ComboBox box = boxOf(page, *index);
    // "Result" often, so that two or more boxes are at it often enough.
    const int item = below(m_random, 100) < 40 ? 0 : below(m_random, box.count());
    driver().chooseItem(box, item);
    m_expected.chooseItem(page, *index, item);
    return Action{onPage(page, "choose item " + std::to_string(item) + " of " + nameOf(box))};
}

std::optional<Action> RandomUser::stepWithArrowKey(int page) {
    const std::optional<std::size_t> index = enabledBox(page);
    if (!index)
        return std::nullopt;
    const platform::ComboBox box = boxOf(page, *index);
    // Where a step from no selection goes is the platform's own: Qt's list stays put going up,
    // Windows' takes its first item.
    if (box.selection() == platform::ComboBox::noSelection)
        return std::nullopt;
    const bool down = below(m_random, 2) == 0;
    // Worked out before the key is pressed, from the selection the step starts at. From item 0, Up
    // gives -1, which is outside the list, so the expected window is told nothing.
    const int target = box.selection() + (down ? 1 : -1);
    driver().click(box);
    driver().pressKey(box, down ? Key::Down : Key::Up);
    // Past either end of the list the key does nothing.
    if (target >= 0 && target < box.count())
        m_expected.chooseItem(page, *index, target);
    return Action{onPage(page, "click into " + nameOf(box) + ", press " + (down ? "Down" : "Up"))};
}

std::optional<Action> RandomUser::typeIntoBox(int page) {
    const std::optional<std::size_t> index = enabledBox(page);
    if (!index)
        return std::nullopt;
    const platform::ComboBox box = boxOf(page, *index);
    // The box index doubles as the model's Input, which holds as long as cameraBoxNames stays in
    // the model's input order.
    const std::string text = page == CameraPage
                                 ? cameraText(m_random, static_cast<model::camera::Input>(*index))
                                 : randomText(m_random);
    // The expected window gets what the box keeps, which can be shorter than the text sent; the
    // description quotes the text sent.
    m_expected.type(page, *index, enter(box, text));
    return Action{onPage(page, "enter " + quoted(text) + " into " + nameOf(box))};
}

std::optional<Action> RandomUser::typeIntoField(int page) {
    const std::vector<const char*>& names = fieldNamesOf(page);
    // The Triangular Theorem page has no fields, so this kind does not apply there.
    if (names.empty())
        return std::nullopt;
    const auto index = static_cast<std::size_t>(below(m_random, int(names.size())));
    const platform::Dialog& dialog = m_window.page(page);
    const platform::Control field = behaviour::controlNamed(dialog, names[index]);
    const std::string text = randomText(m_random);
    const std::string entered = enter(field, text);
    // A read-only field gets the same input, but the expected window is not told, so its figures
    // must stay as they are.
    if (!isReadOnly(dialog, names[index]))
        m_expected.typeIntoField(page, index, entered);
    return Action{onPage(page, "enter " + quoted(text) + " into " + names[index])};
}

// The page goes into the action as calculatedPage, so the checks know whose calculation ran.
Action RandomUser::clickCalculate(int page) {
    driver().click(behaviour::controlNamed(m_window.page(page), "calculateButton"));
    m_expected.calculate(page);
    return {onPage(page, "click Calculate"), page};
}

// Copying should leave the window as it is, so only the copied flag records it;
// ExpectedWindow::cameraShareText gives the text to expect on the clipboard.
Action RandomUser::clickCopy() {
    driver().click(behaviour::controlNamed(m_window.page(CameraPage), "copyButton"));
    Action action{onPage(CameraPage, "click Copy")};
    action.copied = true;
    return action;
}

Action RandomUser::pressEnter() {
    // Focus and page are taken before the key is sent, because what the key sets off could move
    // the focus.
    const platform::Control target = focused();
    const int page = pageOf(target);
    const bool keypad = below(m_random, 2) == 0;
    driver().pressKey(target, keypad ? Key::KeypadEnter : Key::Return);
    Action action{std::string("press ") + (keypad ? "keypad Enter" : "Return") + " on " +
                  nameOf(target)};
    // Enter runs the calculation from whichever control of a calculator page has the focus, not
    // just from its button. With -1 the key is still pressed, but no calculation is expected.
    if (page >= 0) {
        m_expected.calculate(page);
        action.calculatedPage = page;
    }
    return action;
}

// Nothing is passed to the expected window: Escape must neither change a page nor bring up a
// message.
Action RandomUser::pressEscape() {
    const platform::Control target = focused();
    driver().pressKey(target, Key::Escape);
    return {"press Escape on " + nameOf(target)};
}

Action RandomUser::getFeatureSize() {
    driver().click(behaviour::controlNamed(m_window.page(DistancePage), "getFeatureSizeButton"));
    m_expected.getFeatureSize();
    // No calculatedPage here, because this button fills in the feature size without running the
    // page's calculation.
    return {onPage(DistancePage, "click Get Feature size"), std::nullopt, true};
}

Action RandomUser::switchTab() {
    // The tab drawn may be the one already shown; selecting it again must then change nothing.
    const int tab = below(m_random, app::MainWindow::pageCount);
    driver().clickTab(platform::TabControl(m_window.control(templates::window::TabControl)), tab);
    m_expected.selectTab(tab);
    return {"click tab " + std::to_string(tab)};
}

// The expected window is not told, so texts, selections and the shown tab must survive the turn.
Action RandomUser::turnScreen() {
    driver().turnTheScreen();
    return {"turn the screen"};
}

// Moving the focus changes nothing in the expected state, but it decides where a later Enter or
// Escape goes.
Action RandomUser::moveFocus() {
    const platform::Control target = focused();
    const bool forward = below(m_random, 2) == 0;
    driver().pressKey(target, forward ? Key::Tab : Key::Backtab);
    return {std::string("press ") + (forward ? "Tab" : "Shift+Tab") + " on " + nameOf(target)};
}

// The click must have no effect, so the expected window is not told. Does not apply when all boxes
// of the page are enabled.
std::optional<Action> RandomUser::clickDisabledBox(int page) {
    std::vector<platform::ComboBox> disabled;
    for (std::size_t index = 0; index < boxNamesOf(page).size(); ++index) {
        if (!driver().isEnabled(boxOf(page, index)))
            disabled.push_back(boxOf(page, index));
    }
    if (disabled.empty())
        return std::nullopt;
    const platform::ComboBox box =
        disabled[static_cast<std::size_t>(below(m_random, int(disabled.size())))];
    driver().click(box);
    return Action{onPage(page, "click the disabled " + nameOf(box))};
}

platform::ComboBox RandomUser::boxOf(int page, std::size_t box) const {
    return platform::ComboBox(behaviour::controlNamed(m_window.page(page), boxNamesOf(page)[box]));
}

// Gathers the enabled boxes first and then draws among them, so each is equally likely. Without
// one it answers nullopt and makes no draw.
std::optional<std::size_t> RandomUser::enabledBox(int page) {
    std::vector<std::size_t> enabled;
    for (std::size_t index = 0; index < boxNamesOf(page).size(); ++index) {
        if (driver().isEnabled(boxOf(page, index)))
            enabled.push_back(index);
    }
    if (enabled.empty())
        return std::nullopt;
    return enabled[static_cast<std::size_t>(below(m_random, int(enabled.size())))];
}

// Types the text, or pastes it over the field's text when no keyboard types it; answers what
// the field then holds: the text, or what a paste keeps of it, cut at the field's length limit.
std::string RandomUser::enter(platform::Control field, const std::string& text) {
    std::string kept = text;
    if (typedByKeys(text)) {
        driver().typeOver(field, text);
    } else {
        driver().enterOver(field, text);
        kept = driver().keptOfPaste(text);
    }
    // The length limit holds for typed and pasted text alike, and it is applied after the paste
    // has dropped what it does not keep.
    return behaviour::cutToLength(kept, driver().lengthLimit(field));
}

platform::Control RandomUser::focused() const {
    const platform::Control control = driver().focused();
    return control ? control : m_window.window();
}

// A calculator page's own dialog counts as on the page too, since it has a name there.
int RandomUser::pageOf(platform::Control control) const {
    for (int page = 0; page < CalculatorPageCount; ++page) {
        if (!behaviour::nameOf(m_window.page(page), control).empty())
            return page;
    }
    return -1;
}

// Searches the pages before the window, so a control on a page gets its name from that page. The
// name "dialog" means the page or the window itself and is put in words that tell them apart in a
// report.
std::string RandomUser::nameOf(platform::Control control) const {
    for (int page = 0; page < app::MainWindow::pageCount; ++page) {
        const std::string name = behaviour::nameOf(m_window.page(page), control);
        if (name == "dialog")
            return "page " + std::to_string(page);
        if (!name.empty())
            return name;
    }
    const std::string name = behaviour::nameOf(m_window, control);
    if (name == "dialog")
        return "the window";
    return name.empty() ? "an unnamed control" : name;
}

} // namespace random_use
