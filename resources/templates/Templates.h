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

const platform::DialogTemplate& distancePage();

} // namespace templates
