#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "pages/model/Calculation.h"
#include "pages/model/QuantityBox.h"

// Two rows: IFOV [mrad] = pixel pitch [µm] ÷ focal length [mm], and
// FOV [°] = IFOV × pixels ÷ 17.45 (milliradians per degree).
namespace model::ifov {

inline constexpr double milliradiansPerDegree = 17.45;

enum Quantity : std::size_t {
    PixelPitch,
    FocalLength,
    FirstIfov,
    SecondIfov,
    Pixels,
    Fov,
    QuantityCount
};

using Boxes = std::array<QuantityBox, QuantityCount>;

Boxes startBoxes();

// Step 1 writes the IFOV, with three decimals, into both IFOV boxes, step 2 the unknown; the
// second step works on the IFOV as computed, not on its rounded text.
Calculation calculate(std::span<const QuantityBox, QuantityCount> boxes);

} // namespace model::ifov
