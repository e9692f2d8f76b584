/*
 * Turns typed or shared texts into numbers, answering nullopt for a text that breaks the rules
 * instead of a partial result. Numbers are scanned by the shared leading-number scanner and then
 * pass through positive(), while pixel counts are read digit by digit. readingsOf applies the
 * page's rules to all four boxes, each independently, so one bad text does not hide the others.
 */
#include "pages/model/CameraReading.h"

#include <algorithm>
#include <cmath>

#include "numbers/LeadingNumber.h"
#include "pages/model/CameraTextParts.h"

namespace model::camera {
namespace {

// Every part of a text allows the blanks a leading number may stand after.
using numbers::isBlank;

// Texts rather than characters, because "×" takes two bytes in UTF-8. They are tried in this
// order, so the first one in the list that occurs anywhere decides, wherever the others stand in
// the text.
constexpr std::array<std::string_view, 4> formatSeparators{"×", "x", "X", "*"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The comparison alone would let infinity through, which a very large typed number may become.
std::optional<double> positive(double value) {
    if (std::isfinite(value) && value > 0)
        return value;
    return std::nullopt;
}

// Digits only: "+640", "640.0" or "6.4e2" is no count of pixels.
std::optional<int> readPixelCount(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    int count = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        count = count * 10 + (c - '0');
        // Checking after each digit keeps count from overflowing: it is at most 1,000,000 before
        // the next step, so it never exceeds 10,000,009. Leading zeros do no harm: "0640" is 640.
        if (count > largestPixelCount)
            return std::nullopt;
    }
    if (count == 0)
        return std::nullopt;
    return count;
}

} // namespace

// A second separator leaves one side holding it, and that side is then no count.
std::optional<DetectorSize> readDetectorFormat(std::string_view text) {
    for (const std::string_view separator : formatSeparators) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos)
            continue;
        const auto width = readPixelCount(trimmed(text.substr(0, at)));
        const auto height = readPixelCount(trimmed(text.substr(at + separator.size())));
        if (!width || !height)
            return std::nullopt;
        return DetectorSize{*width, *height};
    }
    return std::nullopt;
}

std::optional<double> readLeadingNumber(std::string_view text) {
    const numbers::LeadingNumber number = numbers::scanLeadingNumber(text);
    if (!number.found)
        return std::nullopt;
    return positive(number.value);
}

// Stricter than readLeadingNumber: "17 µm" reads there as 17 but not here, since "µm" is left
// after the number.
std::optional<double> readNumberAlone(std::string_view text) {
    const numbers::LeadingNumber number = numbers::scanLeadingNumber(text);
    const std::string_view rest = text.substr(number.end);
    if (!number.found || !std::all_of(rest.begin(), rest.end(), isBlank))
        return std::nullopt;
    return positive(number.value);
}

// All or nothing: "1.5 / 6 / 12" splits into three parts whose surrounding blanks are allowed,
// while "1.5 / 6" or a fourth number gives none.
std::optional<PixelsPerCriterion> readPixelsOnTarget(std::string_view text, char separator) {
    const auto parts = splitExactly<CriterionCount>(text, separator);
    if (!parts)
        return std::nullopt;
    PixelsPerCriterion pixels;
    for (std::size_t criterion = 0; criterion < CriterionCount; ++criterion) {
        const auto number = readNumberAlone((*parts)[criterion]);
        if (!number)
            return std::nullopt;
        pixels[criterion] = *number;
    }
    return pixels;
}

bool Readings::reads(Input input) const {
    switch (input) {
    case DetectorFormat:
        return detectorFormat.has_value();
    case PixelPitch:
        return pixelPitch.has_value();
    case FocalLength:
        return focalLength.has_value();
    case PixelsOnTarget:
    default:
        return pixelsOnTarget.has_value();
    }
}

bool Readings::readsAll() const {
    return detectorFormat && pixelPitch && focalLength && pixelsOnTarget;
}

// The order must follow the fields of Readings. Pitch and focal length have the same type, so
// swapping them would still compile.
Readings readingsOf(const InputTexts& inputs) {
    return {readDetectorFormat(inputs[DetectorFormat]), readLeadingNumber(inputs[PixelPitch]),
            readLeadingNumber(inputs[FocalLength]), readPixelsOnTarget(inputs[PixelsOnTarget])};
}

} // namespace model::camera
