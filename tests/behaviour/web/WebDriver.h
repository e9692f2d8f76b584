#pragma once

#include <emscripten/val.h>
#include <map>
#include <optional>

#include "../Driver.h"
#include "InputScript.h"
#include "MessageRecorder.h"

namespace behaviour {

// Drives the web binding's page with the browser's own input, which harness.py gives through
// the DevTools protocol while the test sleeps; reads what the page shows from its elements.
// Every message that input raises is answered by a click on its OK before the action returns.
class WebDriver : public Driver {
public:
    void inWindowThread(const std::function<void()>& work) override;

    bool show(platform::Dialog& dialog) override;
    void dismiss(platform::Dialog& dialog) override;
    int runModal(platform::Dialog& dialog, const std::function<void()>& script) override;

    void click(platform::Control control) override;
    void typeOver(platform::Control field, std::string_view text) override;
    void enterOver(platform::Control field, std::string_view text) override;
    std::string keptOfPaste(std::string_view text) override;
    void chooseItem(platform::ComboBox box, int index) override;
    void pressKey(platform::Control control, Key key) override;
    void clickTab(platform::TabControl tabs, int index) override;
    void requestClose(platform::Dialog& dialog) override;
    bool windowsGetCloseRequests() override { return false; }
    bool clicksAreTaps() override;
    bool screenTurns() override;
    void turnTheScreen() override;

    platform::Control focused() override;
    bool isShown(platform::Control control) override;
    bool isEnabled(platform::Control control) override;
    bool isListShown(platform::ComboBox box) override;
    std::string selectedText(platform::Control field) override;
    int lengthLimit(platform::Control field) override;
    std::vector<std::string> tabTexts(platform::TabControl tabs) override;
    platform::Control parent(platform::Control control) override;
    platform::Rect geometry(platform::Control control) override;
    std::vector<platform::Rect> placesOfShownChildren(platform::Control control) override;
    platform::Rect workArea() override;
    std::string clipboardText() override;

    std::vector<Message> messages() override;
    void clearMessages() override;
    void recordContext(std::function<std::string()> context) override;

private:
    // Runs the input, then answers the messages it raised.
    void perform(const devtools::InputScript& input);
    void run(const devtools::InputScript& input);
    void tap(const emscripten::val& element);
    void awaitStillPage();
    void answerMessages();
    // Clicks into the field; answers the start of what types over its text: the selection of
    // it all, when the click gave it the focus.
    devtools::InputScript clickToType(platform::Control field);
    bool isRunning(platform::Dialog& dialog);
    // Settles the page until the run has ended; false if it does not.
    bool waitForEnd(platform::Dialog& dialog);

    MessageRecorder m_messages;
    // How many of the recorded messages have been answered.
    std::size_t m_answered = 0;
    // Every dialog started: its result once its run has ended.
    std::map<platform::Dialog*, std::optional<int>> m_runs;
};

} // namespace behaviour
