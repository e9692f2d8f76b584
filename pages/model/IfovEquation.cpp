#include "pages/model/IfovEquation.h"

#include <string>

#include "numbers/NumberFormat.h"

namespace model::ifov {
namespace {

constexpr std::array<std::size_t, QuantityCount> examinationOrder{
    PixelPitch, FocalLength, FirstIfov, SecondIfov, Pixels, Fov};
// The IFOV boxes only ever show what the page computed; the solve never reads them.
constexpr std::array<std::size_t, 4> readOrder{PixelPitch, FocalLength, Pixels, Fov};

// The IFOV has three decimals whichever row yields it; the unknown has its row's.
constexpr int ifovDecimals = 3;
constexpr int firstRowDecimals = 3;
constexpr int secondRowDecimals = 1;

using Values = std::array<double, QuantityCount>;

bool inFirstRow(Quantity unknown) {
    return unknown == PixelPitch || unknown == FocalLength;
}

// The IFOV from the row that does not hold the unknown.
double ifovOf(Quantity unknown, const Values& values) {
    if (inFirstRow(unknown))
        return values[Fov] * milliradiansPerDegree / values[Pixels];
    return values[PixelPitch] / values[FocalLength];
}

std::string unknownText(Quantity unknown, const Values& values, double ifov) {
    switch (unknown) {
    case PixelPitch:
        return numbers::formatFixed(ifov * values[FocalLength], firstRowDecimals);
    case FocalLength:
        return numbers::formatFixed(values[PixelPitch] / ifov, firstRowDecimals);
    case Pixels:
        return numbers::formatFixed(values[Fov] * milliradiansPerDegree / ifov, secondRowDecimals);
    default:
        return numbers::formatFixed(values[Pixels] * ifov / milliradiansPerDegree, secondRowDecimals);
    }
}

} // namespace

Boxes startBoxes() {
    return {
        QuantityBox({"17", "25", "35"}, 3),
        QuantityBox({"15", "18", "20", "37", "40", "75", "100", "150"}, 5),
        QuantityBox({"0.44", "0.875"}, 2),
        QuantityBox({"0.44", "0.875"}, 2),
        QuantityBox({"384", "320", "288", "240", "640", "480"}, 2),
        QuantityBox({"16", "12"}, 0),
    };
}

Calculation calculate(std::span<const QuantityBox, QuantityCount> boxes) {
    const UnknownChoice choice = chooseUnknown(boxes, examinationOrder, Fov);
    if (!choice.unknown)
        return onlyOneResultMessage();
    // The IFOV boxes are never at "Result" on the page; if one were, the IFOV is computed
    // from the first row and the FOV solved from it, as when no box is at "Result".
    const auto chosen = static_cast<Quantity>(*choice.unknown);
    const Quantity unknown = chosen == FirstIfov || chosen == SecondIfov ? Fov : chosen;
    if (const auto unreadable = firstBoxWithoutNumber(boxes, readOrder, unknown))
        return noNumberIn(*unreadable);
    const Values values = givenValues(boxes, chosen);

    // The second row works on the IFOV as computed; only what the boxes show is rounded.
    const double ifov = ifovOf(unknown, values);
    std::string ifovText = numbers::formatFixed(ifov, ifovDecimals);
    return {.onlyOneResult = false,
            .boxWithoutNumber = std::nullopt,
            .steps = {{{FirstIfov, ifovText}, {SecondIfov, std::move(ifovText)}},
                      {{unknown, unknownText(unknown, values, ifov)}}}};
}

} // namespace model::ifov
