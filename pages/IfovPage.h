#pragma once

#include "pages/CalculatorPage.h"

namespace pages {

// The IFOV and FOV page: IFOV = pixel pitch ÷ focal length, FOV = IFOV × pixels ÷ 17.45,
// solved in two steps with the IFOV handed on through its rounded text.
class IfovPage : public CalculatorPage {
public:
    IfovPage();

protected:
    void doDataExchange(DataExchange& exchange) override;

private:
    // Shown in the read-only constant field; the calculation uses its own 17.45.
    double m_milliradiansPerDegree;
};

} // namespace pages
