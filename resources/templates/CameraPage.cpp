/*
 * Describes the camera page as constant data, placed once as a dialog and once as a compact layout
 * for a narrow screen. Four combo boxes take the input, read-only fields show nine distances,
 * three fields of view and the IFOV, and a status text and a copy button complete the page. The
 * two layouts are tied together by the controls' names, so a control renamed in one list must be
 * renamed in the other.
 */
#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;
using namespace camera;

// Neither readOnly nor disabled: with CBS_DROPDOWN from kindStyle, a value can be typed as well as
// picked from the list.
constexpr unsigned comboStyles = visible | tabStop;
// The group flag becomes WS_GROUP, so each caption starts a new group and bounds the arrow keys'
// movement between controls.
constexpr unsigned labelStyles = visible | group;
// A figure can be reached with the Tab key and its text selected and copied, but not changed:
// kindStyle turns readOnly into ES_READONLY.
constexpr unsigned figureStyles = visible | tabStop | readOnly;
// A figure's name for assistive tools: a caption of no size right before it.
constexpr unsigned nameStyles = visible | clipText;

// The distances are numbered target by target, three criteria to each: the first id, plus 3 times
// the target, plus the criterion. Targets count human 0, vehicle 1, vessel 2, and criteria
// detection 0, recognition 1, identification 2, so vehicle identification is 3 * 1 + 2 = 5 past
// the first. The nine ids are consecutive, and no other control of the page may use one of them.
constexpr int humanDetection = FirstDistanceField;
constexpr int humanRecognition = FirstDistanceField + 1;
constexpr int humanIdentification = FirstDistanceField + 2;
constexpr int vehicleDetection = FirstDistanceField + 3;
constexpr int vehicleRecognition = FirstDistanceField + 4;
constexpr int vehicleIdentification = FirstDistanceField + 5;
constexpr int vesselDetection = FirstDistanceField + 6;
constexpr int vesselRecognition = FirstDistanceField + 7;
constexpr int vesselIdentification = FirstDistanceField + 8;
// Numbered in the order of the columns they stand in, from left to right. These three ids must
// stay clear of the nine above.
constexpr int horizontalFov = FirstFovField;
constexpr int verticalFov = FirstFovField + 1;
constexpr int diagonalFov = FirstFovField + 2;

// In dialog units, which grow with the font. The table's columns start at 90, 150 and 210 and are
// 52 wide, so 8 units lie between them; its rows start at 44, 59 and 74. A combo box's height of
// 60 includes its open list, which is why it may reach over the rows below. A caption's last value
// is the id of the control it labels. Captions with the id -1 share it and cannot be told apart by
// id, while the status text has its own because it starts empty and is filled later.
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

    {ControlKind::Static, -1, "distanceCaption", "Distance, km", 8, 34, 70, 9, labelStyles},
    {ControlKind::Static, -1, "detectionCaption", "Detection", 90, 34, 55, 9, labelStyles},
    {ControlKind::Static, -1, "recognitionCaption", "Recognition", 150, 34, 55, 9, labelStyles},
    {ControlKind::Static, -1, "identificationCaption", "Identification", 210, 34, 55, 9,
     labelStyles},
    {ControlKind::Static, -1, "humanCaption", "Human 1.65 m", 8, 45, 78, 9, labelStyles},
    {ControlKind::Static, -1, "vehicleCaption", "Vehicle 2.3 m", 8, 60, 78, 9, labelStyles},
    {ControlKind::Static, -1, "vesselCaption", "Vessel 4.0 m", 8, 75, 78, 9, labelStyles},
    {ControlKind::Static, -1, "humanDetectionName", "Human, detection distance, km", 0, 0, 0, 0,
     nameStyles, humanDetection},
    {ControlKind::Edit, humanDetection, "humanDetectionField", "", 90, 44, 52, 10, figureStyles},
    {ControlKind::Static, -1, "humanRecognitionName", "Human, recognition distance, km", 0, 0, 0, 0,
     nameStyles, humanRecognition},
    {ControlKind::Edit, humanRecognition, "humanRecognitionField", "", 150, 44, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "humanIdentificationName", "Human, identification distance, km", 0, 0,
     0, 0, nameStyles, humanIdentification},
    {ControlKind::Edit, humanIdentification, "humanIdentificationField", "", 210, 44, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vehicleDetectionName", "Vehicle, detection distance, km", 0, 0, 0, 0,
     nameStyles, vehicleDetection},
    {ControlKind::Edit, vehicleDetection, "vehicleDetectionField", "", 90, 59, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vehicleRecognitionName", "Vehicle, recognition distance, km", 0, 0,
     0, 0, nameStyles, vehicleRecognition},
    {ControlKind::Edit, vehicleRecognition, "vehicleRecognitionField", "", 150, 59, 52, 10,
     figureStyles},
    {ControlKind::Static, -1, "vehicleIdentificationName", "Vehicle, identification distance, km",
     0, 0, 0, 0, nameStyles, vehicleIdentification},
    {ControlKind::Edit, vehicleIdentification, "vehicleIdentificationField", "", 210, 59, 52, 10,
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

    {ControlKind::Static, -1, "horizontalCaption", "Horizontal", 90, 87, 55, 9, labelStyles},
    {ControlKind::Static, -1, "verticalCaption", "Vertical", 150, 87, 55, 9, labelStyles},
    {ControlKind::Static, -1, "diagonalCaption", "Diagonal", 210, 87, 55, 9, labelStyles},
    {ControlKind::Static, -1, "fovCaption", "Lens-geometry FOV, °", 8, 97, 78, 9, labelStyles},
    {ControlKind::Static, -1, "horizontalFovName", "Horizontal field of view, degrees", 0, 0, 0, 0,
     nameStyles, horizontalFov},
    {ControlKind::Edit, horizontalFov, "horizontalFovField", "", 90, 96, 52, 10, figureStyles},
    {ControlKind::Static, -1, "verticalFovName", "Vertical field of view, degrees", 0, 0, 0, 0,
     nameStyles, verticalFov},
    {ControlKind::Edit, verticalFov, "verticalFovField", "", 150, 96, 52, 10, figureStyles},
    {ControlKind::Static, -1, "diagonalFovName", "Diagonal field of view, degrees", 0, 0, 0, 0,
     nameStyles, diagonalFov},
    {ControlKind::Edit, diagonalFov, "diagonalFovField", "", 210, 96, 52, 10, figureStyles},

    {ControlKind::Static, -1, "ifovCaption", "IFOV, mrad", 270, 87, 42, 9, labelStyles, IfovField},
    {ControlKind::Edit, IfovField, "ifovField", "", 270, 96, 42, 10, figureStyles},

    {ControlKind::Static, StatusText, "statusText", "", 8, 110, 304, 34, visible | liveText},
    {ControlKind::PushButton, CopyButton, "copyButton", "Copy", 268, 59, 44, 16, visible | tabStop},
};

// On a narrow screen the inputs read down a column, the two short ones side by side, and the
// table turns a quarter: a column a target, a row a criterion; a target's heading takes two
// lines, so that every column fits.
constexpr platform::CompactPlace compactPlaces[] = {
    {"detectorFormatCaption", 8, 0, 320, 16},
    {"detectorFormatBox", 8, 18, 200, 46},
    {"pixelPitchCaption", 8, 72, 110, 16},
    {"pixelPitchBox", 8, 90, 110, 46},
    {"pixelPitchUnit", 122, 104, 30, 16},
    {"focalLengthCaption", 172, 72, 110, 16},
    {"focalLengthBox", 172, 90, 110, 46},
    {"focalLengthUnit", 286, 104, 30, 16},
    {"pixelsOnTargetCaption", 8, 144, 320, 16},
    {"pixelsOnTargetBox", 8, 162, 200, 46},
    {"distanceCaption", 8, 232, 86, 16},
    {"humanCaption", 96, 214, 56, 34},
    {"vehicleCaption", 174, 214, 56, 34},
    {"vesselCaption", 252, 214, 56, 34},
    {"detectionCaption", 8, 256, 86, 16},
    {"humanDetectionField", 96, 250, 72, 28},
    {"vehicleDetectionField", 174, 250, 72, 28},
    {"vesselDetectionField", 252, 250, 72, 28},
    {"recognitionCaption", 8, 286, 86, 16},
    {"humanRecognitionField", 96, 280, 72, 28},
    {"vehicleRecognitionField", 174, 280, 72, 28},
    {"vesselRecognitionField", 252, 280, 72, 28},
    {"identificationCaption", 8, 316, 86, 16},
    {"humanIdentificationField", 96, 310, 72, 28},
    {"vehicleIdentificationField", 174, 310, 72, 28},
    {"vesselIdentificationField", 252, 310, 72, 28},
    {"ifovCaption", 8, 350, 86, 16},
    {"ifovField", 96, 344, 72, 28},
    {"fovCaption", 8, 378, 320, 16},
    {"horizontalCaption", 96, 394, 72, 16},
    {"verticalCaption", 174, 394, 72, 16},
    {"diagonalCaption", 252, 394, 72, 16},
    {"horizontalFovField", 96, 410, 72, 28},
    {"verticalFovField", 174, 410, 72, 28},
    {"diagonalFovField", 252, 410, 72, 28},
    {"statusText", 8, 446, 320, 84},
    {"copyButton", 8, 536, 320, 48},
};
// The three table columns start 78 apart, at 96, 174 and 252, and are 72 wide, which leaves 6
// between them and ends the last at 324. The distance rows start 30 apart, at 250, 280 and 310. A
// row's caption is 16 high beside a field of 28, so it starts (28 - 16) / 2 = 6 lower: 256 beside
// 250. As the table is turned, human recognition moves from the second column of the first row to
// the first column of the second row, at 96, 280. The captions of no size have no place in this
// list.
constexpr platform::CompactLayout compact{336, 600, 14, compactPlaces};

} // namespace

const platform::DialogTemplate& cameraPage() {
    // The page lasts as long as the program, so the reference returned stays valid and nobody
    // frees it. As a constexpr object it can point only at data of static storage, so the arrays
    // and the compact layout must stay outside the function's automatic variables. The face named
    // here makes isShellFont true, which gives the dialog DS_SHELLFONT. The controls reach 312 on
    // the right, as the status text does with 8 + 304, leaving the same margin of 8 as on the
    // left.
    static constexpr platform::DialogTemplate page{320,      166,   {"MS Shell Dlg", 8, 400},
                                                   controls, false, &compact};
    return page;
}

} // namespace templates
