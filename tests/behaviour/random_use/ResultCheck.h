#pragma once

#include <string>
#include <vector>

#include "WindowState.h"

// Checks what a calculation did to a page without the model's calculations: "Only one
// result！" appears exactly when two or more boxes were at "Result", and then no box changes;
// a box the equation reads that holds no number is refused with "Please enter a number.", and
// no box changes; otherwise the box at "Result", or the page's default, receives the page's
// equation evaluated here, and every other box stays as it was. A written text must be fixed-point
// with the quantity's decimals, read back by the leading-number rule to the same value as an
// exact decimal reader gives, and that value must be the exact result rounded to those
// decimals.
namespace random_use {

// One line per fault; empty when all is well.
// `messages`: those the calculation brought up, in order.
std::vector<std::string> checkCalculation(int page, const PageState& before, const PageState& after,
                                          const std::vector<std::string>& messages);
std::vector<std::string> checkFeatureSize(double length, double width, const BoxState& written);

} // namespace random_use
