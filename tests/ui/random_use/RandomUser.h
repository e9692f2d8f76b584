#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "ExpectedWindow.h"
#include "RandomChoice.h"

class MainWindowFixture;
class QWidget;

namespace random_use {

// What one action did, for the checks and for a report.
struct Action {
    Action(QString description, std::optional<int> calculatedPage = std::nullopt,
           bool gotFeatureSize = false)
        : description(std::move(description)), calculatedPage(calculatedPage),
          gotFeatureSize(gotFeatureSize) {}

    QString description;
    std::optional<int> calculatedPage; // the page whose calculation it ran, if any
    bool gotFeatureSize;
};

// Does random things to the main window as a user does them, with the mouse and the
// keyboard, on whatever page is shown; tells the expected window what each should do.
class RandomUser {
public:
    RandomUser(MainWindowFixture& fixture, ExpectedWindow& expected, std::uint64_t seed);

    Action act();

private:
    enum Kind {
        ChooseItem,
        StepWithArrowKey,
        TypeIntoBox,
        TypeIntoField,
        ClickCalculate,
        PressEnter,
        PressEscape,
        GetFeatureSize,
        SwitchTab,
        MoveFocus,
        ClickDisabledBox,
    };

    std::optional<Action> tryAct(Kind kind);
    std::optional<Action> chooseItem(int page);
    std::optional<Action> stepWithArrowKey(int page);
    std::optional<Action> typeIntoBox(int page);
    std::optional<Action> typeIntoField(int page);
    Action clickCalculate(int page);
    Action pressEnter();
    Action pressEscape();
    Action getFeatureSize();
    Action switchTab();
    Action moveFocus();
    std::optional<Action> clickDisabledBox(int page);

    // A box of the page that the user can use, by its index in the page's model.
    std::optional<std::size_t> enabledBox(int page);
    QString enter(QWidget& field, const QString& text);
    void returnToWindow();
    QWidget* focused();

    MainWindowFixture& m_fixture;
    ExpectedWindow& m_expected;
    Random m_random;
};

} // namespace random_use
