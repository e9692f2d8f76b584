#pragma once

#include "pages/CalculatorPage.h"

namespace pages {

// The detection distance page: D = H × f ÷ (p × n), and a target's feature size from its
// length and width.
class DistancePage : public CalculatorPage {
public:
    DistancePage();

    void getFeatureSize();

protected:
    void onCommand(int controlId) override;
    void doDataExchange(DataExchange& exchange) override;

private:
    double m_length = 1.65;
    double m_width = 1.65;
};

} // namespace pages
