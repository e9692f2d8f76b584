#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "pages/model/Calculation.h"
#include "pages/model/QuantityBox.h"

// tan(FOV ÷ 2) × target distance × 2 = max size in FOV, with π taken as 3.1415926.
namespace model::coverage {

inline constexpr double pi = 3.1415926;

enum Quantity : std::size_t { Fov, TargetDistance, MaxSize, QuantityCount };

using Boxes = std::array<QuantityBox, QuantityCount>;
using Values = std::array<double, QuantityCount>;

Boxes startBoxes();

double solve(Quantity unknown, const Values& values);

Calculation calculate(std::span<const QuantityBox, QuantityCount> boxes);

} // namespace model::coverage
