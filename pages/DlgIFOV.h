#pragma once

#include "pages/CalculatorPage.h"

// The IFOV and FOV page: IFOV = pixel pitch ÷ focal length, FOV = IFOV × pixels ÷ 17.45,
// solved in two steps with the IFOV handed on through its rounded text.
class DlgIFOV : public pages::CalculatorPage {
public:
    DlgIFOV();

protected:
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    // Shown in the read-only constant field; the calculation uses its own 17.45.
    double m_milliradiansPerDegree;
};
