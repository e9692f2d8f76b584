/*
 * Relates field of view, target distance and the largest size that fits in view, solving for
 * whichever is unknown. Distance and size share one unit, and angles are in degrees.
 */
#include "pages/model/CoverageEquation.h"

#include <cmath>

#include "numbers/NumberFormat.h"

namespace model::coverage {
namespace {

// Each quantity must be listed: a missing entry would silently become 0, which is Fov.
constexpr std::array<std::size_t, QuantityCount> examinationOrder{Fov, TargetDistance, MaxSize};
constexpr int decimals = 2;

} // namespace

Boxes startBoxes() {
    return {
        QuantityBox({"16", "12"}, 1),
        QuantityBox({"1", "2", "10", "20"}, 1),
        QuantityBox({"0.2", "2", "3", "4"}, 0),
    };
}

// Half the angle spans half the size, hence the halving and doubling. At 16 degrees and distance
// 10, tan(8°) × 10 × 2 gives 2.81.
double solve(Quantity unknown, const Values& values) {
    const double fov = values[Fov];
    const double distance = values[TargetDistance];
    const double maxSize = values[MaxSize];
    switch (unknown) {
    case Fov:
        return std::atan(maxSize / (distance * 2)) * 180 / pi * 2;
    case TargetDistance:
        return maxSize / (std::tan(fov * 0.5 * pi / 180) * 2);
    case MaxSize:
    default:
        return std::tan(fov * 0.5 * pi / 180) * distance * 2;
    }
}

Calculation calculate(std::span<const QuantityBox, QuantityCount> boxes) {
    return solveForOneUnknown(boxes, examinationOrder, MaxSize, solve,
                              [](Quantity) { return decimals; });
}

} // namespace model::coverage
