/*
 * Lays out two linked equations: pixel pitch over focal length gives the IFOV, and the IFOV times
 * the pixels over a constant gives the FOV. The IFOV therefore has two boxes, one as the result of
 * the first row and one as the first factor of the second. The controls table is the wide layout,
 * compactPlaces the narrow one for the same names, and ifovPage hands out both as one template.
 */
#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;
using namespace ifov;

constexpr unsigned comboStyles = visible | tabStop;
constexpr unsigned labelStyles = visible | group;

// With 17 um and 40 mm the first row gives 17 / 40 = 0.425 mrad. Over 640 pixels that is 272 mrad,
// and the constant 3.14 ÷ 180 X 1000, about 17.44 mrad to the degree, turns it into about 15.6°.
// Both IFOV boxes are disabled and the constant is read-only, so the user can enter only the other
// four values. The IFOV boxes stand at the end of the table, after the captions that refer to
// them; that works because a caption names its box by id and not by position.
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

// On a narrow screen each equation reads down a column: the pixel pitch over the focal length
// is the IFOV; the IFOV times the pixels over the constant is the FOV.
constexpr platform::CompactPlace compactPlaces[] = {
    {"pixelPitchCaption", 8, 4, 200, 16},
    {"pixelPitchBox", 8, 22, 200, 46},
    {"pixelPitchUnit", 214, 36, 40, 16},
    {"firstRowDivideSign", 100, 68, 20, 20},
    {"focalLengthCaption", 8, 88, 200, 16},
    {"focalLengthBox", 8, 106, 200, 46},
    {"focalLengthUnit", 214, 120, 40, 16},
    {"firstRowEqualsSign", 100, 152, 20, 20},
    {"firstIfovCaption", 8, 172, 200, 16},
    {"firstIfovBox", 8, 190, 200, 46},
    {"firstIfovUnit", 214, 204, 50, 16},
    {"secondIfovCaption", 8, 246, 200, 16},
    {"secondIfovBox", 8, 264, 200, 46},
    {"secondIfovUnit", 214, 278, 50, 16},
    {"secondRowTimesSign", 100, 310, 20, 20},
    {"pixelsCaption", 8, 330, 200, 16},
    {"pixelsBox", 8, 348, 200, 46},
    {"secondRowDivideSign", 100, 394, 20, 20},
    {"constantCaption", 8, 414, 200, 16},
    {"constantField", 8, 432, 120, 28},
    {"secondRowEqualsSign", 100, 460, 20, 20},
    {"fovCaption", 8, 480, 200, 16},
    {"fovBox", 8, 498, 200, 46},
    {"fovUnit", 214, 512, 20, 16},
    {"calculateButton", 8, 552, 320, 44},
};
// The column is nearly full: the Calculate button is 44 high here and ends at 552 + 44 = 596 of
// 600. Anything added above it has to come with a greater height.
constexpr platform::CompactLayout compact{336, 600, 14, compactPlaces};

} // namespace

// Returns one constant object that lives as long as the program. It holds pointers to the tables
// above, which is why they are constants at namespace scope and not locals.
const platform::DialogTemplate& ifovPage() {
    static constexpr platform::DialogTemplate page{320,      142,   {"MS Shell Dlg", 8, 400},
                                                   controls, false, &compact};
    return page;
}

} // namespace templates
