#pragma once

#include "pages/CalculatorPage.h"

// The detection distance page: D = H × f ÷ (p × n), and a target's feature size from its
// length and width.
class DlgDistance : public pages::CalculatorPage {
public:
    DlgDistance();

    void getFeatureSize();

protected:
    void onCommand(int controlId) override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    double m_length = 1.65;
    double m_width = 1.65;
};
