#include "WebDriver.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Harness.h"
#include "platform/web/DialogElements.h"
#include "platform/web/Native.h"

namespace behaviour {
namespace {

using devtools::InputScript;
using emscripten::val;
namespace keys = devtools::keys;

// Settles of the page to wait for a window to come up or go, or a message to show.
constexpr int patience = 200;

val document() {
    return val::global("document");
}

// What harness.js has seen at the page's boundary.
val harnessPage() {
    return val::global("velkcalcHarness");
}

val elementAt(platform::web::Element element) {
    return harnessPage().call<val>("element", element.number);
}

val elementOf(platform::Control control) {
    return elementAt(platform::nativeOf(control).element);
}

val frameOf(platform::Control control) {
    return elementAt(platform::nativeOf(control).frame);
}

// The control that `element`, or its nearest ancestor that is one of a control's elements,
// belongs to; none for the rest of the page.
platform::Control controlAt(const val& element) {
    const auto token =
        static_cast<std::uintptr_t>(harnessPage().call<double>("controlAt", element));
    return platform::Control(reinterpret_cast<platform::NativeControl*>(token));
}

bool exists(const val& value) {
    return !value.isUndefined() && !value.isNull();
}

val shownMessage() {
    return harnessPage().call<val>("shownMessage");
}

std::uintptr_t eventsHandleOf(platform::Dialog& dialog) {
    return platform::nativeOf(dialog.window()).host->eventsHandle();
}

// A combo box's listbox, as assistive tools find it: the one its field controls.
val listOf(platform::Control box) {
    return document().call<val>(
        "getElementById", elementOf(box).call<val>("getAttribute", std::string("aria-controls")));
}

struct Box {
    double left;
    double top;
    double width;
    double height;
};

Box boxOf(const val& element) {
    const val rect = element.call<val>("getBoundingClientRect");
    return {rect["left"].as<double>(), rect["top"].as<double>(), rect["width"].as<double>(),
            rect["height"].as<double>()};
}

// Where the box lies in the element's client area, in the element's own pixels: the page shows
// a window that does not fit scaled down.
platform::Rect inClientArea(const val& element, const Box& box) {
    const Box outer = boxOf(element);
    const double scale = outer.width / element["offsetWidth"].as<double>();
    const double left = outer.left + element["clientLeft"].as<double>() * scale;
    const double top = outer.top + element["clientTop"].as<double>() * scale;
    return {int(std::lround((box.left - left) / scale)), int(std::lround((box.top - top) / scale)),
            int(std::lround(box.width / scale)), int(std::lround(box.height / scale))};
}

// A tap where the harness gives the page a phone's touch screen, else a click.
bool touchScreen() {
    static const bool touch = std::getenv("VELKCALC_TOUCH") != nullptr;
    return touch;
}

// Where the window is taller than the screen, as a phone turned sideways shows it, the page is
// scrolled to the element first, as a user does.
InputScript& clickCentre(InputScript& input, const val& element) {
    val where = val::object();
    where.set("block", "nearest");
    element.call<void>("scrollIntoView", where);
    const Box box = boxOf(element);
    const double x = box.left + box.width / 2;
    const double y = box.top + box.height / 2;
    return touchScreen() ? input.tap(x, y) : input.click(x, y);
}

// Rendered: in the page, neither it nor an ancestor hidden.
bool rendered(const val& element) {
    if (!exists(element) || !element["isConnected"].as<bool>())
        return false;
    val options = val::object();
    options.set("visibilityProperty", true);
    return element.call<bool>("checkVisibility", options);
}

std::string textOfElementNamedBy(const val& element, const char* attribute) {
    const val id = element.call<val>("getAttribute", std::string(attribute));
    if (!exists(id))
        return "(no " + std::string(attribute) + ")";
    const val named = document().call<val>("getElementById", id);
    return exists(named) ? named["textContent"].as<std::string>() : std::string();
}

// The inputs a page keeps in the address would show again in the next test's window, as a
// link's do: every test starts from an address without them, as a new visit does.
void forgetAddressFragment() {
    const val location = val::global("location");
    const std::string address =
        location["pathname"].as<std::string>() + location["search"].as<std::string>();
    val::global("history").call<void>("replaceState", val::global("history")["state"], val(""),
                                      address);
}

val itemOf(const val& parent, const char* role, int index) {
    return parent.call<val>("querySelectorAll", "[role=" + std::string(role) + "]")[index];
}

} // namespace

void WebDriver::inWindowThread(const std::function<void()>& work) {
    work();
}

void WebDriver::run(const InputScript& input) {
    const std::string complaint = harness::run(input.commands());
    if (!complaint.empty())
        ADD_FAILURE() << "the browser did not take the input: " << complaint;
}

void WebDriver::perform(const InputScript& input) {
    run(input);
    answerMessages();
}

void WebDriver::answerMessages() {
    for (int round = 0; round < patience; ++round) {
        // The next message shows as the one before is answered.
        const val shown = shownMessage();
        if (!exists(shown))
            return;
        const std::vector<Message>& raised = m_messages.messages();
        if (m_answered < raised.size()) {
            EXPECT_EQ(textOfElementNamedBy(shown, "aria-labelledby"), raised[m_answered].caption);
            EXPECT_EQ(textOfElementNamedBy(shown, "aria-describedby"), raised[m_answered].text);
        } else {
            ADD_FAILURE() << "a message shows that the code did not raise";
        }
        ++m_answered;
        InputScript answer;
        run(clickCentre(answer, shown.call<val>("querySelector", std::string("button"))));
        // Answered once it closes: a finger's tap takes a moment to become a click.
        for (int wait = 0; wait < patience && shown["open"].isTrue(); ++wait)
            harness::settle();
        awaitStillPage();
    }
    ADD_FAILURE() << "the messages keep coming";
}

bool WebDriver::isRunning(platform::Dialog& dialog) {
    const auto run = m_runs.find(&dialog);
    if (run == m_runs.end())
        return false;
    if (!run->second) {
        const val result = harnessPage().call<val>("modalResult", eventsHandleOf(dialog));
        if (exists(result)) {
            run->second = result.as<int>();
            harnessPage().call<void>("forgetModalResult", eventsHandleOf(dialog));
        }
    }
    return !run->second;
}

bool WebDriver::waitForEnd(platform::Dialog& dialog) {
    for (int round = 0; round < patience && isRunning(dialog); ++round)
        harness::settle();
    return !isRunning(dialog);
}

bool WebDriver::show(platform::Dialog& dialog) {
    m_runs[&dialog].reset();
    // Shown as a modal run shows it, without waiting for its end: the test's own code runs on.
    dialog.showCentred();
    const val frame = frameOf(dialog.window());
    for (int round = 0; round < patience; ++round) {
        if (frame.call<bool>("contains", document()["activeElement"]))
            return true;
        harness::settle();
    }
    return false;
}

void WebDriver::dismiss(platform::Dialog& dialog) {
    if (isRunning(dialog)) {
        dialog.endDialog(platform::Dialog::Cancel);
        EXPECT_TRUE(waitForEnd(dialog)) << "the modal run does not end";
    }
    m_runs.erase(&dialog);
    forgetAddressFragment();
}

int WebDriver::runModal(platform::Dialog& dialog, const std::function<void()>& script) {
    if (show(dialog))
        script();
    // A window in a page has no close request of its own: the run ends as the test's host
    // ends it.
    if (isRunning(dialog) && isShown(dialog.window()))
        dialog.endDialog(platform::Dialog::Cancel);
    if (waitForEnd(dialog)) {
        const int result = *m_runs[&dialog];
        m_runs.erase(&dialog);
        return result;
    }
    ADD_FAILURE() << "the modal run does not end";
    dismiss(dialog);
    return -1;
}

// A finger's tap reaches the page as a click a moment after the touch ends: the next step waits
// for it, as a person's next step follows what their tap did. Headless Chromium may scroll the
// page to a field that took the focus just as the finger comes down, so that the tap lands
// beside its aim; a person then taps again, and so does the driver, once. A disabled control
// takes no click.
void WebDriver::tap(const val& element) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int before = harnessPage().call<int>("clickCount");
        InputScript input;
        run(clickCentre(input, element));
        if (!touchScreen() || element["disabled"].isTrue())
            break;
        for (int round = 0; round < patience && harnessPage().call<int>("clickCount") == before;
             ++round)
            harness::settle();
        if (harnessPage().call<bool>("lastClickedWithin", element))
            break;
    }
    answerMessages();
}

// On a touch screen the browser brings a field that takes the focus into view a while later, as
// a phone's keyboard comes up: after a message the focus returns to a field, and the next finger
// must aim at the page where it then stays.
void WebDriver::awaitStillPage() {
    if (!touchScreen())
        return;
    int still = 0;
    double last = val::global("scrollY").as<double>();
    for (int round = 0; round < patience && still < 5; ++round) {
        harness::awaitFrames();
        const double now = val::global("scrollY").as<double>();
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

void WebDriver::click(platform::Control control) {
    tap(elementOf(control));
}

InputScript WebDriver::clickToType(platform::Control field) {
    click(field);
    // Only what the click gave the focus to takes the selection: a disabled field takes neither.
    // A phone has no Ctrl+A: its user selects the whole text from the field's own menu.
    InputScript input;
    if (focused() != field)
        return input;
    if (touchScreen())
        elementOf(field).call<void>("select");
    else
        input.chord(keys::control, keys::a);
    return input;
}

void WebDriver::typeOver(platform::Control field, std::string_view text) {
    InputScript input = clickToType(field);
    if (text.empty())
        input.press(keys::del);
    else
        input.type(text);
    perform(input);
}

void WebDriver::enterOver(platform::Control field, std::string_view text) {
    InputScript input = clickToType(field);
    // The browser ignores an insertion of a lone line break; a paste that keeps nothing only
    // takes the selected text away.
    if (keptOfPaste(text).empty())
        input.press(keys::del);
    else
        input.insert(text);
    perform(input);
}

// A single-line field turns each line break (CR LF, CR or LF) into a space, and drops those at
// the end.
std::string WebDriver::keptOfPaste(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        kept += text[at] == '\r' ? '\n' : text[at];
    }
    kept.erase(kept.find_last_not_of('\n') + 1);
    for (char& c : kept) {
        if (c == '\n')
            c = ' ';
    }
    return kept;
}

void WebDriver::chooseItem(platform::ComboBox box, int index) {
    const val list = listOf(box);
    InputScript open;
    perform(clickCentre(open, frameOf(box).call<val>("querySelector", std::string("button"))));
    ASSERT_TRUE(isListShown(box)) << "the list does not open";
    const val item = itemOf(list, "option", index);
    ASSERT_TRUE(exists(item)) << "no item " << index;
    // Scrolled to the item, as a user does with the list's scroll bar.
    val where = val::object();
    where.set("block", "nearest");
    item.call<void>("scrollIntoView", where);
    InputScript choose;
    perform(clickCentre(choose, item));
}

void WebDriver::pressKey(platform::Control control, Key key) {
    if (isEnabled(control) && focused() != control)
        elementOf(control).call<void>("focus");
    InputScript input;
    switch (key) {
    case Key::Return:
        input.press(keys::enter);
        break;
    case Key::KeypadEnter:
        input.press(keys::keypadEnter);
        break;
    case Key::Escape:
        input.press(keys::escape);
        break;
    case Key::Tab:
        input.press(keys::tab);
        break;
    case Key::Backtab:
        input.chord(keys::shift, keys::tab);
        break;
    case Key::Backspace:
        input.press(keys::backspace);
        break;
    case Key::Up:
        input.press(keys::up);
        break;
    case Key::Down:
        input.press(keys::down);
        break;
    }
    perform(input);
}

void WebDriver::clickTab(platform::TabControl tabs, int index) {
    tap(itemOf(elementOf(tabs), "tab", index));
}

// A desktop's Alt+F4 and window menu ask a window to close. A window in a page has no menu, and
// Chromium keeps Alt+F4 for its own window: the page never sees it, and the browser closes.
void WebDriver::requestClose(platform::Dialog&) {
    ADD_FAILURE() << "the browser gives a window in a page no close request but its close button";
}

bool WebDriver::clicksAreTaps() {
    return touchScreen();
}

bool WebDriver::screenTurns() {
    return touchScreen();
}

void WebDriver::turnTheScreen() {
    const val root = document()["documentElement"];
    InputScript input;
    perform(input.screen(root["clientHeight"].as<int>(), root["clientWidth"].as<int>(),
                         val::global("devicePixelRatio").as<double>()));
    // The page hears of its new size as it renders its next frame.
    harness::awaitFrames();
}

platform::Control WebDriver::focused() {
    if (exists(shownMessage()))
        return controlAt(harnessPage().call<val>("focusAfterMessages"));
    const val active = document()["activeElement"];
    return exists(active) ? controlAt(active) : platform::Control();
}

bool WebDriver::isShown(platform::Control control) {
    return rendered(frameOf(control));
}

bool WebDriver::isEnabled(platform::Control control) {
    const val element = elementOf(control);
    return !element["disabled"].as<bool>() &&
           !element.call<val>("getAttribute", std::string("aria-disabled")).equals(val("true"));
}

bool WebDriver::isListShown(platform::ComboBox box) {
    return rendered(listOf(box));
}

std::string WebDriver::selectedText(platform::Control field) {
    const val element = elementOf(field);
    const val start = element["selectionStart"];
    if (!exists(start))
        return {};
    return element["value"].call<std::string>("substring", start, element["selectionEnd"]);
}

int WebDriver::lengthLimit(platform::Control field) {
    const int limit = elementOf(field)["maxLength"].as<int>();
    return limit < 0 ? INT_MAX : limit;
}

std::vector<std::string> WebDriver::tabTexts(platform::TabControl tabs) {
    const val items = elementOf(tabs).call<val>("querySelectorAll", std::string("[role=tab]"));
    std::vector<std::string> texts;
    for (int i = 0; i < items["length"].as<int>(); ++i)
        texts.push_back(items[i]["textContent"].as<std::string>());
    return texts;
}

platform::Control WebDriver::parent(platform::Control control) {
    const val above = frameOf(control)["parentElement"];
    return exists(above) ? controlAt(above) : platform::Control();
}

platform::Rect WebDriver::geometry(platform::Control control) {
    const Box box = boxOf(frameOf(control));
    const platform::Control outer = parent(control);
    if (!outer)
        return {int(std::lround(box.left)), int(std::lround(box.top)), int(std::lround(box.width)),
                int(std::lround(box.height))};
    return inClientArea(frameOf(outer), box);
}

std::vector<platform::Rect> WebDriver::placesOfShownChildren(platform::Control control) {
    const val frame = frameOf(control);
    std::vector<platform::Rect> places;
    const val children = frame["children"];
    for (int i = 0; i < children["length"].as<int>(); ++i) {
        if (rendered(children[i]))
            places.push_back(inClientArea(frame, boxOf(children[i])));
    }
    return places;
}

platform::Rect WebDriver::workArea() {
    const val root = document()["documentElement"];
    return {0, 0, root["clientWidth"].as<int>(), root["clientHeight"].as<int>()};
}

std::string WebDriver::clipboardText() {
    return harnessPage().call<std::string>("copiedText");
}

std::vector<Message> WebDriver::messages() {
    return m_messages.messages();
}

void WebDriver::clearMessages() {
    m_messages.clear();
    m_answered = 0;
}

void WebDriver::recordContext(std::function<std::string()> context) {
    m_messages.recordContext(std::move(context));
}

} // namespace behaviour
