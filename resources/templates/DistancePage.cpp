/*
 * Lays out the page for the range equation: focal length times feature size, over pixel pitch
 * times pixels, equals distance. The controls table places the equation as a fraction for a wide
 * screen, compactPlaces stacks the same controls by name, and distancePage joins the two into one
 * constant template. The length and width fields with their button sit above the feature size box
 * in both layouts.
 */
#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;
using namespace distance;

// The namespace distance supplies the unqualified ids below. The same names have other numbers on
// other pages, for example PixelPitchBox is 1006 here and 1005 in ifov, so an id means something
// only together with its page.
constexpr unsigned comboStyles = visible | tabStop;
constexpr unsigned editStyles = visible | tabStop | border;
constexpr unsigned labelStyles = visible | group;

// The units printed beside the boxes make the equation come out without a factor: mm over um is
// 1000, which turns metres into kilometres. With 40 mm, 1.7 m, 17 um and 2 pixels it reads 68 / 34
// = 2 km. A changed unit label would need a factor in the calculation. The fraction bar is itself
// text, a run of line characters, and is the one label with clipText added.
constexpr platform::ControlTemplate controls[] = {
    {ControlKind::PushButton, Calculate, "calculateButton", "Calculate", 220, 105, 100, 25,
     visible | tabStop},
    {ControlKind::ComboBox, FocalLengthBox, "focalLengthBox", "", 12, 41, 62, 30, comboStyles},
    {ControlKind::ComboBox, FeatureSizeBox, "featureSizeBox", "", 114, 41, 91, 30, comboStyles},
    {ControlKind::ComboBox, PixelPitchBox, "pixelPitchBox", "", 12, 89, 62, 30, comboStyles},
    {ControlKind::ComboBox, PixelsBox, "pixelsBox", "", 114, 89, 62, 30, comboStyles},
    {ControlKind::ComboBox, DistanceBox, "distanceBox", "", 219, 69, 62, 30, comboStyles},
    {ControlKind::Edit, LengthField, "lengthField", "", 115, 12, 26, 12, editStyles},
    {ControlKind::Edit, WidthField, "widthField", "", 176, 12, 26, 12, editStyles},
    {ControlKind::PushButton, GetFeatureSize, "getFeatureSizeButton", "Get Feature size↓", 111, 24,
     69, 14, visible | tabStop},
    {ControlKind::Static, NumeratorTimes, "numeratorTimesSign", "*", 97, 42, 13, 14, labelStyles},
    {ControlKind::Static, FractionBar, "fractionBar", "───────────────────────────", 9, 75, 188, 8,
     labelStyles | clipText},
    {ControlKind::Static, DenominatorTimes, "denominatorTimesSign", "*", 98, 88, 13, 14,
     labelStyles},
    {ControlKind::Static, EqualsSign, "equalsSign", "=", 203, 73, 13, 14, labelStyles},
    {ControlKind::Static, -1, "distanceCaption", "Result Distance", 231, 89, 55, 12, labelStyles,
     DistanceBox},
    {ControlKind::Static, -1, "focalLengthCaption", "Focal Length", 16, 63, 69, 9, labelStyles,
     FocalLengthBox},
    {ControlKind::Static, -1, "featureSizeCaption", "Target Feature Size", 114, 63, 70, 11,
     labelStyles, FeatureSizeBox},
    {ControlKind::Static, -1, "pixelsCaption", "Effective Pixels", 116, 110, 69, 10, labelStyles,
     PixelsBox},
    {ControlKind::Static, -1, "pixelPitchCaption", "Pixel Pitch", 15, 109, 61, 18, labelStyles,
     PixelPitchBox},
    {ControlKind::Static, -1, "pixelsHint", "（Detection 1~2;Recognition 6~8;\nIdentification 12）",
     97, 118, 115, 22, labelStyles},
    {ControlKind::Static, -1, "featureSizeUnit", "m", 209, 51, 8, 11, labelStyles},
    {ControlKind::Static, -1, "pixelPitchUnit", "um", 78, 95, 12, 11, labelStyles},
    {ControlKind::Static, -1, "focalLengthUnit", "mm", 79, 51, 12, 11, labelStyles},
    {ControlKind::Static, -1, "pixelsUnit", "pixels", 180, 95, 26, 11, labelStyles},
    {ControlKind::Static, -1, "distanceUnit", "km", 285, 78, 8, 11, labelStyles},
    {ControlKind::Static, -1, "lengthCaption", "Length", 83, 15, 27, 9, labelStyles, LengthField},
    {ControlKind::Static, -1, "widthCaption", "Width", 153, 15, 22, 9, labelStyles, WidthField},
};

// On a narrow screen the equation reads down a column: the focal length times the feature
// size over the pixel pitch times the pixels, equals the distance.
constexpr platform::CompactPlace compactPlaces[] = {
    {"focalLengthCaption", 8, 4, 200, 16},
    {"focalLengthBox", 8, 22, 200, 46},
    {"focalLengthUnit", 214, 36, 40, 16},
    {"numeratorTimesSign", 100, 68, 20, 20},
    {"lengthCaption", 8, 96, 46, 16},
    {"lengthField", 56, 90, 60, 28},
    {"widthCaption", 130, 96, 42, 16},
    {"widthField", 176, 90, 60, 28},
    {"getFeatureSizeButton", 8, 124, 200, 44},
    {"featureSizeCaption", 8, 174, 200, 16},
    {"featureSizeBox", 8, 192, 200, 46},
    {"featureSizeUnit", 214, 206, 40, 16},
    {"fractionBar", 8, 242, 320, 12},
    {"pixelPitchCaption", 8, 258, 200, 16},
    {"pixelPitchBox", 8, 276, 200, 46},
    {"pixelPitchUnit", 214, 290, 40, 16},
    {"denominatorTimesSign", 100, 322, 20, 20},
    {"pixelsCaption", 8, 344, 200, 16},
    {"pixelsBox", 8, 362, 200, 46},
    {"pixelsUnit", 214, 376, 60, 16},
    {"pixelsHint", 8, 410, 320, 36},
    {"equalsSign", 100, 448, 20, 20},
    {"distanceCaption", 8, 470, 200, 16},
    {"distanceBox", 8, 488, 200, 46},
    {"distanceUnit", 214, 502, 40, 16},
    {"calculateButton", 8, 542, 320, 48},
};
// Within a group the box stands 18 below its caption and the unit 14 below the top of the box, so
// a group has to be moved as a whole. The last control ends at 542 + 48 = 590, just inside the
// height of 600, so another row needs a taller layout.
constexpr platform::CompactLayout compact{336, 600, 14, compactPlaces};

} // namespace

const platform::DialogTemplate& distancePage() {
    // Built at compile time and held in static storage, so each call returns the same object and
    // callers may keep the reference.
    static constexpr platform::DialogTemplate page{320,      166,   {"MS Shell Dlg", 8, 400},
                                                   controls, false, &compact};
    return page;
}

} // namespace templates
