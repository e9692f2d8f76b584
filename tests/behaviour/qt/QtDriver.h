/*
 * Declares the driver that the tests reach through the Driver interface when they run on Qt.
 * Actions and queries work on handles and return plain values, so the tests need no Qt types. Its
 * only state is the message watcher and the window last shown, and one driver serves all tests of
 * a run.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "../Driver.h"
#include "MessageWatcher.h"

namespace behaviour {

// Drives the Qt binding's widgets with Qt Test's simulated input, in the test's own thread.
class QtDriver : public Driver {
public:
    void inWindowThread(const std::function<void()>& work) override;

    bool show(platform::Dialog& dialog) override;
    void dismiss(platform::Dialog& dialog) override;
    // The script runs while the dialog is open, and the dialog's result is returned after both
    // have ended.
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
    // A window manager activates the window again when a message box over it closes; the
    // offscreen platform does not.
    void returnToWindow();

    // Installs itself on the application when it is built, so a driver may be made only once the
    // application exists.
    MessageWatcher m_messages;
    // Does not own the window. The tests destroy their dialogs while the driver lives on, and
    // QPointer then turns null instead of dangling.
    QPointer<QWidget> m_window;
};

} // namespace behaviour
