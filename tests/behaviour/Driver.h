#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/Control.h"
#include "platform/Dialog.h"
#include "platform/Geometry.h"
#include "platform/TabControl.h"

// What a user does to the program's windows and what a test must see that the platform
// interface does not show, in the same terms on every binding. The cases read texts and
// selections through the platform interface and act only through the driver, which acts as a
// user does: clicks, keys, typed and pasted text.
namespace behaviour {

enum class Key { Return, KeypadEnter, Escape, Tab, Backtab, Backspace, Up, Down };

enum class MessageIcon { None, Warning, Other };

// A message box as it was shown; the driver answers each with OK at once.
struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon;
    // What the test's context function answered while the box was up.
    std::string context;
};

class Driver {
public:
    virtual ~Driver() = default;

    // Runs `work` in the thread that owns the windows: dialogs are made and destroyed there.
    virtual void inWindowThread(const std::function<void()>& work) = 0;

    // Shows the dialog as a top-level window; true once it is the active window.
    virtual bool show(platform::Dialog& dialog) = 0;
    // Ends what show started; the window is hidden, not destroyed.
    virtual void dismiss(platform::Dialog& dialog) = 0;
    // Runs the dialog modally; `script` runs once the window is active, and a window still
    // open when it is done is asked to close. Answers the run's result.
    virtual int runModal(platform::Dialog& dialog, const std::function<void()>& script) = 0;

    virtual void click(platform::Control control) = 0;
    // Clicks into the field or the box's edit field, selects all and types over it key by key.
    virtual void typeOver(platform::Control field, std::string_view text) = 0;
    // Clicks into the field, selects all and pastes the text over it: for long texts and
    // texts no keyboard has keys for.
    virtual void enterOver(platform::Control field, std::string_view text) = 0;
    // What a single-line field keeps of a text pasted into it, its length limit aside: a
    // platform may stop at a line break.
    virtual std::string keptOfPaste(std::string_view text) = 0;
    // Opens the list and clicks the item.
    virtual void chooseItem(platform::ComboBox box, int index) = 0;
    // Gives the control the focus unless it is disabled, and presses the key wherever the
    // focus is.
    virtual void pressKey(platform::Control control, Key key) = 0;
    virtual void clickTab(platform::TabControl tabs, int index) = 0;
    // What Alt+F4 or the window menu's Close asks of a window.
    virtual void requestClose(platform::Dialog& dialog) = 0;
    // False where the platform gives a window no such request: a window in a web page, whose
    // browser keeps Alt+F4 for its own window and has no window menu for it.
    virtual bool windowsGetCloseRequests() { return true; }
    // True where a click is a finger's tap on a touch screen, as on a phone: a tapped tab keeps
    // the focus, where a box taking it would raise the on-screen keyboard.
    virtual bool clicksAreTaps() { return false; }
    // True where the screen turns, as a phone's does, and the window takes the layout that fits.
    virtual bool screenTurns() { return false; }
    // Turns the screen a quarter round: from upright to sideways, or back.
    virtual void turnTheScreen() {}

    // The control with the keyboard focus: a combo box for its edit field, a dialog's window
    // when the dialog itself has it. While a message box is up, the control that the focus
    // returns to when it closes.
    virtual platform::Control focused() = 0;
    virtual bool isShown(platform::Control control) = 0;
    virtual bool isEnabled(platform::Control control) = 0;
    virtual bool isListShown(platform::ComboBox box) = 0;
    // Of an edit field or a combo box's edit field.
    virtual std::string selectedText(platform::Control field) = 0;
    // The most characters (UTF-16 code units) that the field takes.
    virtual int lengthLimit(platform::Control field) = 0;
    // Every tab's text, in tab order.
    virtual std::vector<std::string> tabTexts(platform::TabControl tabs) = 0;
    virtual platform::Control parent(platform::Control control) = 0;
    // In the parent's client coordinates; a top-level window's on the screen.
    virtual platform::Rect geometry(platform::Control control) = 0;
    // Where the control's shown child windows are, in its client coordinates: also those that
    // no template id names.
    virtual std::vector<platform::Rect> placesOfShownChildren(platform::Control control) = 0;
    // The primary screen less what the desktop keeps for itself.
    virtual platform::Rect workArea() = 0;

    // The text on the system's clipboard, lines ending in "\n"; in a web page, what the page
    // last handed the browser's clipboard.
    virtual std::string clipboardText() = 0;

    // Every message box shown since the last clear, oldest first.
    virtual std::vector<Message> messages() = 0;
    virtual void clearMessages() = 0;
    // Called while each message box is up; its answer is stored with the message.
    virtual void recordContext(std::function<std::string()> context) = 0;
};

// The driver of the binding that the test program was built with, which its main hands over.
Driver& driver();
void useDriver(Driver& driver);

} // namespace behaviour
