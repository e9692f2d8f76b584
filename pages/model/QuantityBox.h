#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace model {

// One quantity of an equation as an editable drop-down list. Item 0 is always "Result";
// the box is the unknown exactly when item 0 is selected, whatever its text says.
class QuantityBox {
public:
    static constexpr int noSelection = -1;
    static constexpr int resultItem = 0;
    static constexpr const char* resultText = "Result";

    QuantityBox() = default;
    // "Result" followed by the presets, with item `startSelection` chosen.
    QuantityBox(std::vector<std::string> presets, int startSelection);
    // A snapshot of a box as a view shows it.
    static QuantityBox shown(std::vector<std::string> items, int selection, std::string text);

    const std::vector<std::string>& items() const { return m_items; }
    int selection() const { return m_selection; }
    const std::string& text() const { return m_text; }

    bool atResult() const { return m_selection == resultItem; }
    // Whether the text starts with a number; a box the solve reads must.
    bool holdsNumber() const;
    double value() const;

private:
    void choose(int item);

    std::vector<std::string> m_items{resultText};
    int m_selection = noSelection;
    std::string m_text;
};

} // namespace model
