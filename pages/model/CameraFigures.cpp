/*
 * Turns the four box texts into the output texts. The texts are read once, and each output starts
 * as a blank. The status is written next, before the early return, so it is complete even when no
 * figure can be worked out. Each figure needs both pixel pitch and focal length; beyond these, the
 * detector format affects only the field of view, and the pixels on target only the distances.
 */
#include "pages/model/CameraFigures.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "numbers/NumberFormat.h"
#include "pages/model/DistanceEquation.h"

namespace model::camera {
namespace {

// In metres, in the order of Target. The share text's target labels spell out the same sizes, so a
// change here needs one there.
constexpr std::array<double, TargetCount> featureSizes{1.65, 2.3, 4.0};
constexpr int ifovDecimals = 3;
constexpr int fovDecimals = 2;

// In the order of Input, because statusOf picks a sentence by the input's index.
constexpr std::array<std::string_view, InputCount> needs{
    "Detector format: enter two whole numbers greater than 0, such as 640×512.",
    "Pixel pitch: enter a number greater than 0.",
    "Focal length: enter a number greater than 0.",
    "Pixels on target: enter three numbers greater than 0, such as 1.5 / 6 / 12.",
};

// Through the Distance page's own equation, so that both pages show the same digits.
std::string distanceText(double featureSize, double focalLength, double pitch, double pixels) {
    // The Distance entry stays 0, as it is the unknown. For 1.65 m, 40 mm, 17 µm and 6 pixels, 66
    // ÷ 102 gives 0.647 km.
    distance::Values values{};
    values[distance::FeatureSize] = featureSize;
    values[distance::FocalLength] = focalLength;
    values[distance::PixelPitch] = pitch;
    values[distance::Pixels] = pixels;
    return numbers::formatFixed(distance::solve(distance::Distance, values),
                                distance::decimalsOf(distance::Distance));
}

// 2 × atan(N × pitch ÷ (2000 × focal length)) with the pitch divided by the focal length first:
// both may be huge, and unlike their products their quotient is never NaN.
std::string fovText(double pixels, double ifov) {
    // The 2000 joins the 2 of the half angle with the 1000 that turns mrad into radians. With 640
    // pixels and 0.425 mrad, atan(0.136) doubled is 0.2703 rad, or 15.49 degrees.
    const double radians = 2.0 * std::atan(pixels * ifov / 2000.0);
    return numbers::formatFixed(radians * 180.0 / std::numbers::pi, fovDecimals);
}

std::string statusOf(const Readings& readings) {
    std::string status;
    for (std::size_t input = 0; input < InputCount; ++input) {
        if (readings.reads(static_cast<Input>(input)))
            continue;
        if (!status.empty())
            status += ' ';
        status += needs[input];
    }
    return status;
}

Figures blankFigures() {
    Figures figures;
    for (auto& row : figures.distances)
        row.fill(blankFigure);
    figures.ifov = blankFigure;
    figures.fov.fill(blankFigure);
    return figures;
}

} // namespace

Figures figuresOf(const InputTexts& inputs) {
    const Readings readings = readingsOf(inputs);
    Figures figures = blankFigures();
    figures.status = statusOf(readings);
    // Past this point both values may be dereferenced, and both are finite and greater than 0.
    if (!readings.pixelPitch || !readings.focalLength)
        return figures;
    const double pitch = *readings.pixelPitch;
    const double focalLength = *readings.focalLength;

    // µm ÷ mm is mrad.
    const double ifov = pitch / focalLength;
    figures.ifov = numbers::formatFixed(ifov, ifovDecimals);

    if (const auto& format = readings.detectorFormat) {
        const double width = format->width;
        const double height = format->height;
        // The squares are exact, so the root is the correctly rounded diagonal.
        const std::array<double, FovAxisCount> pixels{width, height,
                                                      std::sqrt(width * width + height * height)};
        for (std::size_t axis = 0; axis < FovAxisCount; ++axis)
            figures.fov[axis] = fovText(pixels[axis], ifov);
    }

    if (const auto& pixelsOnTarget = readings.pixelsOnTarget) {
        for (std::size_t target = 0; target < TargetCount; ++target) {
            for (std::size_t criterion = 0; criterion < CriterionCount; ++criterion)
                figures.distances[target][criterion] = distanceText(
                    featureSizes[target], focalLength, pitch, (*pixelsOnTarget)[criterion]);
        }
    }
    return figures;
}

} // namespace model::camera
