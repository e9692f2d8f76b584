#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;
using namespace camera;

constexpr unsigned comboStyles = visible | tabStop;
constexpr unsigned labelStyles = visible | group;
constexpr unsigned figureStyles = visible | tabStop | readOnly;
// A figure's name for assistive tools: a caption of no size right before it.
constexpr unsigned nameStyles = visible | clipText;

constexpr int humanDetection = FirstDistanceField;
constexpr int humanRecognition = FirstDistanceField + 1;
constexpr int humanIdentification = FirstDistanceField + 2;
constexpr int vehicleDetection = FirstDistanceField + 3;
constexpr int vehicleRecognition = FirstDistanceField + 4;
constexpr int vehicleIdentification = FirstDistanceField + 5;
constexpr int vesselDetection = FirstDistanceField + 6;
constexpr int vesselRecognition = FirstDistanceField + 7;
constexpr int vesselIdentification = FirstDistanceField + 8;
constexpr int horizontalFov = FirstFovField;
constexpr int verticalFov = FirstFovField + 1;
constexpr int diagonalFov = FirstFovField + 2;

constexpr platform::ControlTemplate controls[] = {
    {ControlKind::Static, -1, "detectorFormatCaption", "Detector Format (pixels)", 8, 4, 80, 9,
     labelStyles, DetectorFormatBox},
    {ControlKind::ComboBox, DetectorFormatBox, "detectorFormatBox", "", 8, 14, 72, 60, comboStyles},
    {ControlKind::Static, -1, "pixelPitchCaption", "Pixel Pitch", 94, 4, 46, 9, labelStyles,
     PixelPitchBox},
    {ControlKind::ComboBox, PixelPitchBox, "pixelPitchBox", "", 94, 14, 40, 60, comboStyles},
    {ControlKind::Static, -1, "pixelPitchUnit", "um", 136, 20, 12, 9, labelStyles},
    {ControlKind::Static, -1, "focalLengthCaption", "Focal Length", 154, 4, 46, 9, labelStyles,
     FocalLengthBox},
    {ControlKind::ComboBox, FocalLengthBox, "focalLengthBox", "", 154, 14, 40, 60, comboStyles},
    {ControlKind::Static, -1, "focalLengthUnit", "mm", 196, 20, 12, 9, labelStyles},
    {ControlKind::Static, -1, "pixelsOnTargetCaption", "Pixels on Target (D / R / I)", 214, 4, 96,
     9, labelStyles, PixelsOnTargetBox},
    {ControlKind::ComboBox, PixelsOnTargetBox, "pixelsOnTargetBox", "", 214, 14, 90, 60,
     comboStyles},

    {ControlKind::Static, -1, "distanceCaption", "Distance, km", 8, 38, 70, 9, labelStyles},
    {ControlKind::Static, -1, "detectionCaption", "Detection", 90, 38, 55, 9, labelStyles},
    {ControlKind::Static, -1, "recognitionCaption", "Recognition", 150, 38, 55, 9, labelStyles},
    {ControlKind::Static, -1, "identificationCaption", "Identification", 210, 38, 55, 9,
     labelStyles},
    {ControlKind::Static, -1, "humanCaption", "Human 1.65 m", 8, 51, 78, 9, labelStyles},
    {ControlKind::Static, -1, "vehicleCaption", "Vehicle 2.3 m", 8, 63, 78, 9, labelStyles},
    {ControlKind::Static, -1, "vesselCaption", "Vessel 4.0 m", 8, 75, 78, 9, labelStyles},
    {ControlKind::Static, -1, "humanDetectionName", "Human, detection distance, km", 0, 0, 0, 0,
     nameStyles, humanDetection},
    {ControlKind::Edit, humanDetection, "humanDetectionField", "", 90, 50, 52, 10, figureStyles},
    {ControlKind::Static, -1, "humanRecognitionName", "Human, recognition distance, km", 0, 0, 0,
     0, nameStyles, humanRecognition},
    {ControlKind::Edit, humanRecognition, "humanRecognitionField", "", 150, 50, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "humanIdentificationName", "Human, identification distance, km", 0,
     0, 0, 0, nameStyles, humanIdentification},
    {ControlKind::Edit, humanIdentification, "humanIdentificationField", "", 210, 50, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vehicleDetectionName", "Vehicle, detection distance, km", 0, 0, 0,
     0, nameStyles, vehicleDetection},
    {ControlKind::Edit, vehicleDetection, "vehicleDetectionField", "", 90, 62, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vehicleRecognitionName", "Vehicle, recognition distance, km", 0, 0,
     0, 0, nameStyles, vehicleRecognition},
    {ControlKind::Edit, vehicleRecognition, "vehicleRecognitionField", "", 150, 62, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vehicleIdentificationName", "Vehicle, identification distance, km",
     0, 0, 0, 0, nameStyles, vehicleIdentification},
    {ControlKind::Edit, vehicleIdentification, "vehicleIdentificationField", "", 210, 62, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vesselDetectionName", "Vessel, detection distance, km", 0, 0, 0, 0,
     nameStyles, vesselDetection},
    {ControlKind::Edit, vesselDetection, "vesselDetectionField", "", 90, 74, 52, 10, figureStyles},
    {ControlKind::Static, -1, "vesselRecognitionName", "Vessel, recognition distance, km", 0, 0, 0,
     0, nameStyles, vesselRecognition},
    {ControlKind::Edit, vesselRecognition, "vesselRecognitionField", "", 150, 74, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vesselIdentificationName", "Vessel, identification distance, km", 0,
     0, 0, 0, nameStyles, vesselIdentification},
    {ControlKind::Edit, vesselIdentification, "vesselIdentificationField", "", 210, 74, 52, 10,
     figureStyles},

    {ControlKind::Static, -1, "ifovCaption", "IFOV, mrad", 8, 89, 78, 9, labelStyles, IfovField},
    {ControlKind::Edit, IfovField, "ifovField", "", 90, 88, 52, 10, figureStyles},

    {ControlKind::Static, -1, "horizontalCaption", "Horizontal", 90, 102, 55, 9, labelStyles},
    {ControlKind::Static, -1, "verticalCaption", "Vertical", 150, 102, 55, 9, labelStyles},
    {ControlKind::Static, -1, "diagonalCaption", "Diagonal", 210, 102, 55, 9, labelStyles},
    {ControlKind::Static, -1, "fovCaption", "Lens-geometry FOV, °", 8, 115, 78, 9, labelStyles},
    {ControlKind::Static, -1, "horizontalFovName", "Horizontal field of view, degrees", 0, 0, 0, 0,
     nameStyles, horizontalFov},
    {ControlKind::Edit, horizontalFov, "horizontalFovField", "", 90, 114, 52, 10, figureStyles},
    {ControlKind::Static, -1, "verticalFovName", "Vertical field of view, degrees", 0, 0, 0, 0,
     nameStyles, verticalFov},
    {ControlKind::Edit, verticalFov, "verticalFovField", "", 150, 114, 52, 10, figureStyles},
    {ControlKind::Static, -1, "diagonalFovName", "Diagonal field of view, degrees", 0, 0, 0, 0,
     nameStyles, diagonalFov},
    {ControlKind::Edit, diagonalFov, "diagonalFovField", "", 210, 114, 52, 10, figureStyles},

    {ControlKind::Static, StatusText, "statusText", "", 8, 130, 220, 28, visible | liveText},
    {ControlKind::PushButton, CopyButton, "copyButton", "Copy", 240, 134, 72, 16,
     visible | tabStop},
};

// On a narrow screen the inputs read down a column, and the table turns a quarter: a column a
// target, a row a criterion, so that every column heading fits.
constexpr platform::CompactPlace compactPlaces[] = {
    {"detectorFormatCaption", 8, 0, 320, 16},
    {"detectorFormatBox", 8, 18, 200, 44},
    {"pixelPitchCaption", 8, 64, 320, 16},
    {"pixelPitchBox", 8, 82, 200, 44},
    {"pixelPitchUnit", 214, 96, 40, 16},
    {"focalLengthCaption", 8, 128, 320, 16},
    {"focalLengthBox", 8, 146, 200, 44},
    {"focalLengthUnit", 214, 160, 40, 16},
    {"pixelsOnTargetCaption", 8, 192, 320, 16},
    {"pixelsOnTargetBox", 8, 210, 200, 44},
    {"distanceCaption", 8, 262, 90, 16},
    {"humanCaption", 100, 262, 78, 16},
    {"vehicleCaption", 178, 262, 78, 16},
    {"vesselCaption", 256, 262, 78, 16},
    {"detectionCaption", 8, 288, 90, 16},
    {"humanDetectionField", 100, 282, 74, 28},
    {"vehicleDetectionField", 178, 282, 74, 28},
    {"vesselDetectionField", 256, 282, 74, 28},
    {"recognitionCaption", 8, 320, 90, 16},
    {"humanRecognitionField", 100, 314, 74, 28},
    {"vehicleRecognitionField", 178, 314, 74, 28},
    {"vesselRecognitionField", 256, 314, 74, 28},
    {"identificationCaption", 8, 352, 90, 16},
    {"humanIdentificationField", 100, 346, 74, 28},
    {"vehicleIdentificationField", 178, 346, 74, 28},
    {"vesselIdentificationField", 256, 346, 74, 28},
    {"ifovCaption", 8, 386, 90, 16},
    {"ifovField", 100, 380, 74, 28},
    {"fovCaption", 8, 414, 320, 16},
    {"horizontalCaption", 100, 434, 78, 16},
    {"verticalCaption", 178, 434, 78, 16},
    {"diagonalCaption", 256, 434, 78, 16},
    {"horizontalFovField", 100, 452, 74, 28},
    {"verticalFovField", 178, 452, 74, 28},
    {"diagonalFovField", 256, 452, 74, 28},
    {"statusText", 8, 486, 320, 36},
    {"copyButton", 8, 528, 320, 48},
};
constexpr platform::CompactLayout compact{336, 580, 13, compactPlaces};

} // namespace

const platform::DialogTemplate& cameraPage() {
    static constexpr platform::DialogTemplate page{320,      166,   {"MS Shell Dlg", 8, 400},
                                                   controls, false, &compact};
    return page;
}

} // namespace templates
