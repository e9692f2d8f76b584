/*
 * Holds the preset texts of each drop-down box and the index of the one it starts with, and
 * combines the two into the texts the page opens with.
 */
#include "pages/model/CameraInputs.h"

namespace model::camera {

std::vector<std::string> presetsOf(Input input) {
    switch (input) {
    case DetectorFormat:
        return {"160×120", "320×240", "384×288", "640×480", "640×512", "1024×768", "1280×1024"};
    case PixelPitch:
        return {"12", "17", "25", "35"};
    case FocalLength:
        return {"15", "18", "20", "37", "40", "75", "100", "150"};
    case PixelsOnTarget:
    default:
        return {"1.5 / 6 / 12", "2 / 6 / 12", "2 / 8 / 12.8"};
    }
}

// An index into presetsOf for the same input, so reordering a list moves its start. The present
// ones pick 640×512, 17, 40 and 1.5 / 6 / 12.
int startPresetOf(Input input) {
    switch (input) {
    case DetectorFormat:
        return 4;
    case PixelPitch:
        return 1;
    case FocalLength:
        return 4;
    case PixelsOnTarget:
    default:
        return 0;
    }
}

InputTexts startTexts() {
    InputTexts texts;
    for (std::size_t input = 0; input < InputCount; ++input) {
        const auto box = static_cast<Input>(input);
        // at() throws if a list becomes shorter than its start index.
        texts[input] = presetsOf(box).at(static_cast<std::size_t>(startPresetOf(box)));
    }
    return texts;
}

} // namespace model::camera
