#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The Camera page's four editable drop-down boxes: the camera a user has in mind, from which
// the page works out how far it sees and how wide.
namespace model::camera {

enum Input : std::size_t { DetectorFormat, PixelPitch, FocalLength, PixelsOnTarget, InputCount };

using InputTexts = std::array<std::string, InputCount>;

std::vector<std::string> presetsOf(Input input);
int startPresetOf(Input input);
InputTexts startTexts();

} // namespace model::camera
