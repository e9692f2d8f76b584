#include "pages/model/CameraSharing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/NumberFormat.h"
#include "pages/model/CameraReading.h"
#include "pages/model/CameraTextParts.h"

namespace model::camera {
namespace {

constexpr std::string_view prefix = "camera=";
// Anyone can send a long address; what fragmentOf writes stays well below this.
constexpr std::size_t longestFragment = 200;
// As a dialog writes a double into an edit field.
constexpr int significantDigits = 15;

// Nothing that needs escaping in an address or could break out of one.
bool isAllowed(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("._+-/=").find(c) != std::string_view::npos;
}

std::string numberText(double value) {
    return numbers::formatSignificant(value, significantDigits);
}

std::string formatText(DetectorSize size, std::string_view separator) {
    return std::to_string(size.width) + std::string(separator) + std::to_string(size.height);
}

std::string pixelsText(const PixelsPerCriterion& pixels, std::string_view separator) {
    std::string text = numberText(pixels[Detection]);
    for (std::size_t criterion = Recognition; criterion < CriterionCount; ++criterion)
        text += std::string(separator) + numberText(pixels[criterion]);
    return text;
}

} // namespace

std::string fragmentOf(const InputTexts& inputs) {
    const Readings readings = readingsOf(inputs);
    if (!readings.readsAll())
        return {};
    std::string fragment = std::string(prefix) + formatText(*readings.detectorFormat, "x") + '/' +
                           numberText(*readings.pixelPitch) + '/' +
                           numberText(*readings.focalLength) + '/' +
                           pixelsText(*readings.pixelsOnTarget, "_");
    // Near the largest double, 15 digits round up to a number that reads as infinite.
    if (!inputsFromFragment(fragment))
        return {};
    return fragment;
}

std::optional<InputTexts> inputsFromFragment(std::string_view fragment) {
    if (fragment.size() > longestFragment ||
        !std::all_of(fragment.begin(), fragment.end(), isAllowed) || !fragment.starts_with(prefix))
        return std::nullopt;
    const auto parts = splitExactly<InputCount>(fragment.substr(prefix.size()), '/');
    if (!parts)
        return std::nullopt;
    const auto format = readDetectorFormat((*parts)[DetectorFormat]);
    const auto pitch = readNumberAlone((*parts)[PixelPitch]);
    const auto focalLength = readNumberAlone((*parts)[FocalLength]);
    const auto pixels = readPixelsOnTarget((*parts)[PixelsOnTarget], '_');
    if (!format || !pitch || !focalLength || !pixels)
        return std::nullopt;
    return InputTexts{formatText(*format, "×"), numberText(*pitch), numberText(*focalLength),
                      pixelsText(*pixels, " / ")};
}

} // namespace model::camera
