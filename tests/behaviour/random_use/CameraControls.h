#pragma once

#include <string>
#include <vector>

#include "pages/model/CameraFigures.h"
#include "platform/Dialog.h"

// The Camera page as the random run sees it: its controls by template name and the figures
// its fields show.
namespace random_use {

// Its place among the window's tabs.
inline constexpr int CameraPage = 3;

// In the model's input order.
const std::vector<const char*>& cameraBoxNames();
// The read-only fields that show the figures, in template order.
const std::vector<const char*>& cameraFigureNames();

model::camera::Figures readFigures(const platform::Dialog& page);

// One line per figure or status that differs, named by its control; empty when all are equal.
std::vector<std::string> figureDifferences(const model::camera::Figures& expected,
                                           const model::camera::Figures& actual);

} // namespace random_use
