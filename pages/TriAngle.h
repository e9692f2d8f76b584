#pragma once

#include "pages/CalculatorPage.h"

// The coverage size page: tan(FOV ÷ 2) × target distance × 2 = max size in FOV.
class TriAngle : public pages::CalculatorPage {
public:
    TriAngle();
};
