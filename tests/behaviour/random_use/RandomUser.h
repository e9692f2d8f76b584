#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ExpectedWindow.h"
#include "RandomChoice.h"
#include "platform/ComboBox.h"

namespace app {
class MainWindow;
}

namespace random_use {

// What one action did, for the checks and for a report.
struct Action {
    Action(std::string description, std::optional<int> calculatedPage = std::nullopt,
           bool gotFeatureSize = false)
        : description(std::move(description)), calculatedPage(calculatedPage),
          gotFeatureSize(gotFeatureSize) {}

    std::string description;
    std::optional<int> calculatedPage; // the page whose calculation it ran, if any
    bool gotFeatureSize;
    bool copied = false; // the Camera page's figures to the clipboard
};

// Does random things to the main window as a user does them, with the mouse and the
// keyboard, on whatever page is shown; tells the expected window what each should do. On the
// Camera page it types and chooses in the boxes, types into the read-only figures and copies.
class RandomUser {
public:
    RandomUser(app::MainWindow& window, ExpectedWindow& expected, std::uint64_t seed);

    Action act();

private:
    enum Kind {
        ChooseItem,
        StepWithArrowKey,
        TypeIntoBox,
        TypeIntoField,
        ClickCalculate,
        ClickCopy,
        PressEnter,
        PressEscape,
        GetFeatureSize,
        SwitchTab,
        MoveFocus,
        ClickDisabledBox,
        TurnScreen,
    };

    std::optional<Action> tryAct(Kind kind);
    std::optional<Action> chooseItem(int page);
    std::optional<Action> stepWithArrowKey(int page);
    std::optional<Action> typeIntoBox(int page);
    std::optional<Action> typeIntoField(int page);
    Action clickCalculate(int page);
    Action clickCopy();
    Action pressEnter();
    Action pressEscape();
    Action getFeatureSize();
    Action switchTab();
    Action moveFocus();
    Action turnScreen();
    std::optional<Action> clickDisabledBox(int page);

    platform::ComboBox boxOf(int page, std::size_t box) const;
    // A box of the page that the user can use, by its index in the page's model.
    std::optional<std::size_t> enabledBox(int page);
    std::string enter(platform::Control field, const std::string& text);
    // The focused control, or the window when nothing has the focus.
    platform::Control focused() const;
    // The calculator page that holds the control; -1 for none, and for the Camera page, on
    // which Enter calculates nothing.
    int pageOf(platform::Control control) const;
    std::string nameOf(platform::Control control) const;

    app::MainWindow& m_window;
    ExpectedWindow& m_expected;
    Random m_random;
};

} // namespace random_use
