#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;
using namespace ifov;

constexpr unsigned comboStyles = visible | tabStop;
constexpr unsigned labelStyles = visible | group;

constexpr platform::ControlTemplate controls[] = {
    {ControlKind::ComboBox, PixelPitchBox, "pixelPitchBox", "", 18, 22, 62, 30, comboStyles},
    {ControlKind::ComboBox, FocalLengthBox, "focalLengthBox", "", 113, 22, 62, 30, comboStyles},
    {ControlKind::ComboBox, PixelsBox, "pixelsBox", "", 106, 73, 62, 30, comboStyles},
    {ControlKind::ComboBox, FovBox, "fovBox", "", 245, 73, 62, 30, comboStyles},
    {ControlKind::PushButton, Calculate, "calculateButton", "Calculate", 220, 105, 100, 25,
     visible | tabStop},
    {ControlKind::Edit, ConstantField, "constantField", "", 184, 72, 47, 19,
     visible | tabStop | border | readOnly},
    {ControlKind::Static, -1, "firstIfovUnit", "mrad", 278, 33, 17, 8, labelStyles},
    {ControlKind::Static, -1, "pixelPitchUnit", "um", 84, 33, 10, 8, labelStyles},
    {ControlKind::Static, -1, "focalLengthUnit", "mm", 179, 34, 12, 8, labelStyles},
    {ControlKind::Static, FirstRowEquals, "firstRowEqualsSign", "=", 198, 27, 13, 14, labelStyles},
    {ControlKind::Static, FirstRowDivide, "firstRowDivideSign", "÷", 97, 27, 13, 14, labelStyles},
    {ControlKind::Static, SecondRowDivide, "secondRowDivideSign", "÷", 170, 76, 13, 14,
     labelStyles},
    {ControlKind::Static, SecondRowTimes, "secondRowTimesSign", "*", 92, 76, 13, 14, labelStyles},
    {ControlKind::Static, SecondRowEquals, "secondRowEqualsSign", "=", 235, 76, 11, 14,
     labelStyles},
    {ControlKind::Static, -1, "secondIfovUnit", "mrad", 73, 84, 17, 8, labelStyles},
    {ControlKind::Static, -1, "fovUnit", "°", 311, 71, 8, 8, labelStyles},
    {ControlKind::Static, -1, "pixelPitchCaption", "Pixel Pitch", 32, 41, 33, 8, labelStyles,
     PixelPitchBox},
    {ControlKind::Static, -1, "focalLengthCaption", "Focal Length", 128, 42, 42, 8, labelStyles,
     FocalLengthBox},
    {ControlKind::Static, -1, "firstIfovCaption", "IFOV", 225, 42, 17, 8, labelStyles,
     FirstIfovBox},
    {ControlKind::Static, -1, "secondIfovCaption", "IFOV", 20, 92, 17, 8, labelStyles,
     SecondIfovBox},
    {ControlKind::Static, -1, "pixelsCaption", "Pixels", 117, 92, 19, 8, labelStyles, PixelsBox},
    {ControlKind::Static, -1, "fovCaption", "FOV", 263, 92, 14, 8, labelStyles, FovBox},
    {ControlKind::Static, -1, "constantCaption", "3.14÷180X1000", 183, 92, 53, 8, labelStyles,
     ConstantField},
    {ControlKind::ComboBox, FirstIfovBox, "firstIfovBox", "", 212, 22, 62, 30,
     comboStyles | disabled},
    {ControlKind::ComboBox, SecondIfovBox, "secondIfovBox", "", 8, 73, 62, 30,
     comboStyles | disabled},
};

} // namespace

const platform::DialogTemplate& ifovPage() {
    static constexpr platform::DialogTemplate page{
        320, 142, {"MS Shell Dlg", 8, 400}, controls};
    return page;
}

} // namespace templates
