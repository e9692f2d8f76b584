#pragma once

#include <string>

#include "RandomChoice.h"
#include "pages/model/CameraInputs.h"

namespace random_use {

// A text a user might type or paste into one of the Camera page's boxes: often shaped as that
// box reads, two pixel counts or three pixels on target, with parts that may not read; else
// any text a box might get. UTF-8.
std::string cameraText(Random& random, model::camera::Input input);

} // namespace random_use
