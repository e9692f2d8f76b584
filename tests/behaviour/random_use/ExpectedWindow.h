#pragma once

#include <array>
#include <string>
#include <vector>

#include "WindowState.h"

namespace random_use {

// What the window should show after each user action, worked out from the state before it
// with the model's functions, which have exact tests of their own; and the messages the
// action should bring up, in order.
class ExpectedWindow {
public:
    // The doubles behind the pages' edit fields start as what the fields show.
    explicit ExpectedWindow(const WindowState& start);

    const WindowState& state() const { return m_state; }
    const std::vector<std::string>& messages() const { return m_messages; }
    // The feature size's length and width as last accepted by the distance page.
    double length() const { return m_fieldValues[DistancePage][0]; }
    double width() const { return m_fieldValues[DistancePage][1]; }

    // Starts a new action: forgets the messages of the last one.
    void beginAction() { m_messages.clear(); }
    void selectTab(int tab);
    // On a calculator page or the Camera page.
    void chooseItem(int page, std::size_t box, int item);
    void type(int page, std::size_t box, const std::string& text);
    void typeIntoField(int page, std::size_t field, const std::string& text);
    void calculate(int page);
    void getFeatureSize();
    // What Copy on the Camera page puts on the clipboard.
    std::string cameraShareText() const;

private:
    PageState& page(int index) { return m_state.pages.at(static_cast<std::size_t>(index)); }
    BoxState& boxAt(int page, std::size_t box);
    // Once any of its boxes changes, the Camera page shows the figures for what they hold.
    void changedBox(int page);
    void writeResult(BoxState& box, const std::string& text);
    // False when a field was refused.
    bool readFields(int page);
    void writeFields(int page);

    WindowState m_state;
    std::array<std::vector<double>, CalculatorPageCount> m_fieldValues;
    std::vector<std::string> m_messages;
};

} // namespace random_use
