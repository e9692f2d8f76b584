/*
 * Lists expected answers for max size = 2 × tan(FOV ÷ 2) × distance, solved for each of the three
 * quantities and shown with two decimals.
 */
#include "Solving.h"
#include "pages/model/CoverageEquation.h"

namespace solving {

using namespace model::coverage;

// At start: FOV 16°, target distance 1 m, the max size at "Result".
std::vector<Row> coverageRows() {
    // Item 0 makes a box the unknown, so the rows that solve for another box also move MaxSize,
    // the unknown at start, to a preset. With no box at item 0 MaxSize is solved for and
    // overwritten. The start gives 2 × tan(8°) × 1 = 0.281…, and a negative angle only flips the
    // sign.
    return {
        {"AtStart", {}, MaxSize, "0.28"},
        {"Fov", {choose(Fov, 0), choose(TargetDistance, 3), choose(MaxSize, 2)}, Fov, "11.42"},
        {"TargetDistance",
         {choose(TargetDistance, 0), choose(Fov, 2), choose(MaxSize, 2)},
         TargetDistance,
         "9.51"},
        {"AllPresetsOverwriteMaxSize",
         {choose(Fov, 2), choose(TargetDistance, 3), choose(MaxSize, 3)},
         MaxSize,
         "2.10"},
        {"RightAngle", {choose(Fov, 0), choose(MaxSize, 2)}, Fov, "90.00"},
        {"NegativeFov", {type(Fov, "-16")}, MaxSize, "-0.28"},
        // 2 × tan(8°) × 2.5 = 0.7027…
        {"DecimalCommaDistance", {type(TargetDistance, "2,5")}, MaxSize, "0.70"},
        {"UnknownWithoutNumberIsNotRead", {type(MaxSize, "wide")}, MaxSize, "0.28"},
        // atan(∞) = π/2 exactly, while the page divides by 3.1415926: 180.0000048…
        {"ZeroDistanceGivesStraightAngle",
         {choose(Fov, 0), type(TargetDistance, "0"), choose(MaxSize, 2)},
         Fov,
         "180.00"},
        {"ZeroFovDistance",
         {type(Fov, "0"), choose(TargetDistance, 0), choose(MaxSize, 2)},
         TargetDistance,
         "inf"},
    };
}

} // namespace solving
