/*
 * Pairs each text in the camera figures with the control that shows it, and uses that pairing both
 * ways. readFigures fills new figures from the controls, and figureDifferences walks two sets side
 * by side and reports by control name. Names and texts are matched by position alone, so
 * cameraFigureNames and the walk in namedTexts must keep the same order.
 */
#include "CameraControls.h"

#include <utility>

#include "DialogControls.h"

namespace random_use {
namespace {

namespace camera = model::camera;

// Each figure's text in the figures, beside the name of the control that shows it.
template <class Figures> auto namedTexts(Figures& figures) {
    // Pointers into figures, so that readFigures can write through them; for const figures they
    // point to const. They hold only as long as figures lives.
    std::vector<std::pair<const char*, decltype(&figures.status)>> texts;
    const std::vector<const char*>& names = cameraFigureNames();
    std::size_t name = 0;
    for (auto& row : figures.distances)
        for (auto& distance : row)
            texts.emplace_back(names[name++], &distance);
    texts.emplace_back(names[name++], &figures.ifov);
    for (auto& axis : figures.fov)
        texts.emplace_back(names[name++], &axis);
    // Named here because cameraFigureNames leaves it out; the random user picks fields from that
    // list and so does not type into the status.
    texts.emplace_back("statusText", &figures.status);
    return texts;
}

} // namespace

const std::vector<const char*>& cameraBoxNames() {
    static const std::vector<const char*> names{"detectorFormatBox", "pixelPitchBox",
                                                "focalLengthBox", "pixelsOnTargetBox"};
    return names;
}

const std::vector<const char*>& cameraFigureNames() {
    static const std::vector<const char*> names{
        "humanDetectionField",       "humanRecognitionField",
        "humanIdentificationField",  "vehicleDetectionField",
        "vehicleRecognitionField",   "vehicleIdentificationField",
        "vesselDetectionField",      "vesselRecognitionField",
        "vesselIdentificationField", "ifovField",
        "horizontalFovField",        "verticalFovField",
        "diagonalFovField"};
    return names;
}

camera::Figures readFigures(const platform::Dialog& page) {
    camera::Figures figures;
    for (const auto& [name, text] : namedTexts(figures))
        *text = behaviour::controlNamed(page, name).text();
    return figures;
}

std::vector<std::string> figureDifferences(const camera::Figures& expected,
                                           const camera::Figures& actual) {
    const auto want = namedTexts(expected);
    const auto have = namedTexts(actual);
    std::vector<std::string> lines;
    // Both lists come from namedTexts, so one position means the same control in each.
    for (std::size_t at = 0; at < want.size(); ++at) {
        if (*want[at].second != *have[at].second)
            lines.push_back(std::string("Camera page, ") + want[at].first + ": expected \"" +
                            *want[at].second + "\", is \"" + *have[at].second + "\"");
    }
    return lines;
}

} // namespace random_use
