#pragma once

#include "../Driver.h"
#include "MessageBoxAnswerer.h"
#include "WindowThread.h"

namespace behaviour {

// Drives the Win32 binding's windows with input through the system's queue, from a thread of
// the tests' own while the window thread sits in the binding's modal loop as in the program;
// reads the controls with the platform's messages where the interface does not.
class Win32Driver : public Driver {
public:
    // In the thread that is to own the windows: runs the tests and answers their result.
    int run(const std::function<int()>& tests);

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
    // Waits until the window thread has handled the input given.
    void settle();
    // Clicks the middle of a rectangle on the screen, or beside it when a click there now
    // would make a double click of the last one.
    void clickInside(const RECT& rect);
    // Clicks into the field and selects its text, as a user does before typing over it.
    void selectForTyping(platform::Control field);

    WindowThread m_thread;
    POINT m_lastClick{};
    ULONGLONG m_lastClickTime = 0;
    MessageBoxAnswerer m_messages;
};

} // namespace behaviour
