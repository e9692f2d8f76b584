#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "pages/model/Calculation.h"
#include "pages/model/QuantityBox.h"

// D = H × f ÷ (p × n): distance [km], feature size [m], focal length [mm],
// pixel pitch [µm] and effective pixels across the feature.
namespace model::distance {

enum Quantity : std::size_t {
    FeatureSize,
    FocalLength,
    PixelPitch,
    Pixels,
    Distance,
    QuantityCount
};

using Boxes = std::array<QuantityBox, QuantityCount>;
using Values = std::array<double, QuantityCount>;

Boxes startBoxes();

// The unknown's own value is not used.
double solve(Quantity unknown, const Values& values);
int decimalsOf(Quantity quantity);

Calculation calculate(std::span<const QuantityBox, QuantityCount> boxes);

// The feature size of a target: the square root of width × length, as written into its box.
std::string featureSize(double length, double width);

} // namespace model::distance
