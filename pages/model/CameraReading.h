#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "pages/model/CameraInputs.h"

// What the Camera page's box texts read as. Every number must be finite and greater than 0;
// a text that gives anything else does not read.
namespace model::camera {

enum Criterion : std::size_t { Detection, Recognition, Identification, CriterionCount };

using PixelsPerCriterion = std::array<double, CriterionCount>;

struct DetectorSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const DetectorSize&, const DetectorSize&) = default;
};

// Beyond any detector made, and small enough that the diagonal's squares stay exact.
inline constexpr int largestPixelCount = 1'000'000;

// Two whole numbers of pixels, width first, joined by "×", "x", "X" or "*", blanks around them.
std::optional<DetectorSize> readDetectorFormat(std::string_view text);

// The number a text starts with; what follows it is a unit or a remark, and not looked at.
std::optional<double> readLeadingNumber(std::string_view text);

// A text that is one number with nothing but blanks around it.
std::optional<double> readNumberAlone(std::string_view text);

// Three numbers, one per criterion, each alone between the separators.
std::optional<PixelsPerCriterion> readPixelsOnTarget(std::string_view text, char separator = '/');

struct Readings {
    std::optional<DetectorSize> detectorFormat;
    std::optional<double> pixelPitch;
    std::optional<double> focalLength;
    std::optional<PixelsPerCriterion> pixelsOnTarget;

    bool reads(Input input) const;
    bool readsAll() const;
};

Readings readingsOf(const InputTexts& inputs);

} // namespace model::camera
