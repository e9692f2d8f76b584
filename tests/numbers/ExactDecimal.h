#pragma once

#include <string>

// Decimal arithmetic on digit strings, independent of the model's own engine, so the tests
// can tell what a double's exact value is and how it must round.
namespace exact {

// The exact value of a finite double in fixed-point notation: "-0.0625", "1024",
// "2.67499999999999982236431605997495353221893310546875".
std::string decimal(double value);

// The two-stage fixed text of a finite double, worked out on its exact decimal string:
// 17 significant digits to nearest with ties to even, then half away from zero.
std::string twoStageFixed(double value, int decimals);

} // namespace exact
