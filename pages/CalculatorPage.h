#pragma once

#include <array>
#include <span>
#include <vector>

#include "pages/DataExchange.h"
#include "pages/model/Calculation.h"
#include "pages/model/QuantityBox.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Icon.h"

namespace pages {

// What the three calculator pages share: the boxes, the page font and the Calculate button
// with its icon, Enter and Escape, the one message, writing results back, white painting.
class CalculatorPage : public platform::Dialog {
public:
    static constexpr int calculateButtonId = 1001;

    // Calculate: the reading exchange, then the calculation, which runs even when a field was
    // refused.
    void calculate();
    // Write: members to fields. Read: fields to members; false when a field was refused.
    bool updateData(DataExchange::Direction direction);

protected:
    using Solve = model::Calculation (*)(std::span<const model::QuantityBox> boxes);

    struct Layout {
        std::vector<model::QuantityBox> startBoxes;
        Solve solve;
        std::vector<int> boxIds;      // in the order of the page's model
        int fontSourceId;             // the control whose font the page font is made from
        std::vector<int> pageFontIds; // the controls that show the page font
        bool writeBackAfterMessage;   // run the writing exchange after "Only one result！"
    };

    CalculatorPage(const platform::DialogTemplate& dialogTemplate, Layout layout);

    // Runs the writing exchange.
    bool onInitDialog() override;
    // The page's typed number fields; a page without any has nothing to exchange.
    virtual void doDataExchange(DataExchange& exchange);
    bool preTranslateKeyDown(platform::Key key) override;
    void onCommand(int controlId) override;
    bool onPaint(platform::Painter& painter) override;

    platform::ComboBox box(std::size_t index) const;
    void writeResult(std::size_t index, const std::string& text);

private:
    void runCalculation(bool fieldsRead);

    Layout m_layout;
    platform::Font m_pageFont;
    platform::Icon m_calculateIcon;
};

// Hands a page's boxes to an equation that takes exactly its own number of boxes.
template <std::size_t Count,
          model::Calculation (*Calculate)(std::span<const model::QuantityBox, Count>)>
model::Calculation solveWith(std::span<const model::QuantityBox> boxes) {
    return Calculate(boxes.first<Count>());
}

template <std::size_t Count>
std::vector<model::QuantityBox> boxList(const std::array<model::QuantityBox, Count>& boxes) {
    return {boxes.begin(), boxes.end()};
}

} // namespace pages
