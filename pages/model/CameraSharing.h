#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pages/model/CameraFigures.h"
#include "pages/model/CameraInputs.h"

// The Camera page passed on: as text for a person, and as the browser address's fragment.
namespace model::camera {

// Plain text for an e-mail or a chat: the inputs as typed and the figures, with their units.
std::string shareText(const InputTexts& inputs, const Figures& figures);

// "camera=640x512/17/40/1.5_6_12"; empty unless every input reads.
std::string fragmentOf(const InputTexts& inputs);

// The box texts a fragment (without "#") holds, numbers written as the page writes them; none
// for anything malformed, since anyone can send an address.
std::optional<InputTexts> inputsFromFragment(std::string_view fragment);

} // namespace model::camera
