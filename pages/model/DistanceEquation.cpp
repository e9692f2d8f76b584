/*
 * Solves the range equation for any one of its five quantities and supplies the box presets,
 * decimals and feature size that go with it. The camera figures call solve and decimalsOf too, so
 * a change here shows in both.
 */
#include "pages/model/DistanceEquation.h"

#include <cmath>

#include "numbers/NumberFormat.h"

namespace model::distance {
namespace {

// Each quantity must be listed: a missing entry would silently become 0, which is FeatureSize.
constexpr std::array<std::size_t, QuantityCount> examinationOrder{Distance, FeatureSize,
                                                                  FocalLength, PixelPitch, Pixels};

} // namespace

Boxes startBoxes() {
    return {
        QuantityBox({"1.65Human", "2.3Vehicle", "4.0Vessel"}, 1),
        QuantityBox({"15", "18", "20", "37", "40", "75", "100", "150"}, 5),
        QuantityBox({"17", "25", "35"}, 3),
        QuantityBox({"1", "2", "3", "4", "5", "6", "7", "8", "9", "12"}, 6),
        QuantityBox({"1", "2", "3"}, 0),
    };
}

// No conversion factor is needed, since m × mm ÷ µm is km. Regrouping the products could change
// the last bits of a result.
double solve(Quantity unknown, const Values& values) {
    const double h = values[FeatureSize];
    const double f = values[FocalLength];
    const double p = values[PixelPitch];
    const double n = values[Pixels];
    const double d = values[Distance];
    switch (unknown) {
    case FeatureSize:
        return ((p * n) * d) / f;
    case FocalLength:
        return ((p * n) * d) / h;
    case PixelPitch:
        return (h * f) / (n * d);
    case Pixels:
        return (h * f) / (p * d);
    case Distance:
    default:
        return (h * f) / (p * n);
    }
}

int decimalsOf(Quantity quantity) {
    return quantity == Distance || quantity == FeatureSize ? 3 : 1;
}

Calculation calculate(std::span<const QuantityBox, QuantityCount> boxes) {
    return solveForOneUnknown(boxes, examinationOrder, Distance, solve, decimalsOf);
}

// A target of 4.6 by 1.15 gives the root of 5.29, which is 2.3.
std::string featureSize(double length, double width) {
    return numbers::formatFixed(std::sqrt(width * length), 3);
}

} // namespace model::distance
