#pragma once

#include "pages/CalculatorPage.h"

namespace pages {

// The coverage size page: tan(FOV ÷ 2) × target distance × 2 = max size in FOV.
class CoveragePage : public CalculatorPage {
public:
    CoveragePage();
};

} // namespace pages
