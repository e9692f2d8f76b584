#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "pages/model/CameraInputs.h"
#include "pages/model/CameraReading.h"

// The Camera page's outputs: how far the camera detects, recognises and identifies each target,
// its IFOV and its field of view.
namespace model::camera {

enum Target : std::size_t { Human, Vehicle, Vessel, TargetCount };
enum FovAxis : std::size_t { Horizontal, Vertical, Diagonal, FovAxisCount };

// What an output shows when an input it needs does not read.
inline constexpr const char* blankFigure = "—";

struct Figures {
    // [target][criterion], km
    std::array<std::array<std::string, CriterionCount>, TargetCount> distances;
    std::string ifov;                          // mrad
    std::array<std::string, FovAxisCount> fov; // degrees
    // What each input that does not read needs, in page order; empty when all read.
    std::string status;

    friend bool operator==(const Figures&, const Figures&) = default;
};

Figures figuresOf(const InputTexts& inputs);

} // namespace model::camera
