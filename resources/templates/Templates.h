#pragma once

#include "platform/DialogTemplate.h"

// The program's dialog templates: every control with its text, place and size in dialog
// units, in tab order.
namespace templates {

namespace distance {
enum Id {
    Calculate = 1001,
    LengthField = 1002,
    WidthField = 1003,
    FeatureSizeBox = 1005,
    PixelPitchBox = 1006,
    FocalLengthBox = 1007,
    DistanceBox = 1008,
    PixelsBox = 1009,
    GetFeatureSize = 1010,
    NumeratorTimes = 1011,
    FractionBar = 1012,
    DenominatorTimes = 1013,
    EqualsSign = 1014,
};
} // namespace distance

namespace ifov {
enum Id {
    Calculate = 1001,
    PixelPitchBox = 1005,
    FocalLengthBox = 1006,
    ConstantField = 1007,
    FirstIfovBox = 1008,
    SecondIfovBox = 1009,
    PixelsBox = 1010,
    FovBox = 1011,
    FirstRowDivide = 1015,
    FirstRowEquals = 1016,
    SecondRowTimes = 1017,
    SecondRowDivide = 1018,
    SecondRowEquals = 1019,
};
} // namespace ifov

namespace coverage {
enum Id {
    Calculate = 1001,
    FovBox = 1006,
    TargetDistanceBox = 1007,
    MaxSizeBox = 1008,
};
} // namespace coverage

namespace camera {
// The distance cells run target by target, each in criterion order, and the field-of-view
// cells horizontal, vertical, diagonal: the page finds a cell by counting from the first.
enum Id {
    DetectorFormatBox = 1101,
    PixelPitchBox = 1102,
    FocalLengthBox = 1103,
    PixelsOnTargetBox = 1104,
    FirstDistanceField = 1110, // human, detection
    IfovField = 1120,
    FirstFovField = 1121, // horizontal
    StatusText = 1130,
    CopyButton = 1131,
};
} // namespace camera

namespace window {
enum Id {
    CloseButton = 2,
    TabControl = 1003,
};
} // namespace window

const platform::DialogTemplate& distancePage();
const platform::DialogTemplate& ifovPage();
const platform::DialogTemplate& coveragePage();
const platform::DialogTemplate& cameraPage();
const platform::DialogTemplate& mainWindow();
const platform::DialogTemplate& aboutPage();

} // namespace templates
