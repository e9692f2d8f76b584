/*
 * Lays out the page that relates field of view, target distance and covered size, as constant data
 * with no code that runs later. The controls table gives the wide layout, compactPlaces gives the
 * narrow one, and coveragePage ties both into one template. The two tables share nothing but the
 * control names, so a control that is renamed must be renamed in both.
 */
#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;
using namespace coverage;

constexpr unsigned comboStyles = visible | tabStop;
constexpr unsigned labelStyles = visible | group;

// The captions end with the id of the box they describe. Labels with id -1 share that number, so
// only the name tells them apart.
constexpr platform::ControlTemplate controls[] = {
    {ControlKind::ComboBox, FovBox, "fovBox", "", 28, 27, 62, 30, comboStyles},
    {ControlKind::ComboBox, TargetDistanceBox, "targetDistanceBox", "", 105, 27, 62, 30,
     comboStyles},
    {ControlKind::ComboBox, MaxSizeBox, "maxSizeBox", "", 183, 27, 62, 30, comboStyles},
    {ControlKind::PushButton, Calculate, "calculateButton", "Calculate", 220, 105, 100, 25,
     visible | tabStop},
    {ControlKind::Static, -1, "equationLine",
     "tan(FOV÷2)  *  Target DistanceX2  =  Max Size in FOV", 37, 76, 174, 8, labelStyles},
    {ControlKind::Static, -1, "fovCaption", "FOV", 49, 49, 14, 8, labelStyles, FovBox},
    {ControlKind::Static, -1, "targetDistanceCaption", "Target Distance", 112, 49, 52, 8,
     labelStyles, TargetDistanceBox},
    {ControlKind::Static, -1, "maxSizeCaption", "Max Size in FOV", 181, 49, 52, 8, labelStyles,
     MaxSizeBox},
    {ControlKind::Static, -1, "fovUnit", "°", 93, 27, 8, 8, labelStyles},
    {ControlKind::Static, -1, "targetDistanceUnit", "m", 170, 37, 8, 8, labelStyles},
    {ControlKind::Static, -1, "maxSizeUnit", "m", 248, 37, 8, 8, labelStyles},
};

// On a narrow screen the boxes stand in a column, the equation they follow above them.
constexpr platform::CompactPlace compactPlaces[] = {
    {"equationLine", 8, 4, 320, 40},
    {"fovCaption", 8, 52, 200, 16},
    {"fovBox", 8, 70, 200, 46},
    {"fovUnit", 214, 84, 20, 16},
    {"targetDistanceCaption", 8, 124, 200, 16},
    {"targetDistanceBox", 8, 142, 200, 46},
    {"targetDistanceUnit", 214, 156, 20, 16},
    {"maxSizeCaption", 8, 196, 200, 16},
    {"maxSizeBox", 8, 214, 200, 46},
    {"maxSizeUnit", 214, 228, 20, 16},
    {"calculateButton", 8, 276, 320, 48},
};
// The widest control ends at 8 + 320 = 328, which leaves the same margin of 8 on the right as on
// the left within 336.
constexpr platform::CompactLayout compact{336, 600, 14, compactPlaces};

} // namespace

const platform::DialogTemplate& coveragePage() {
    // The page points to compact, so both need static storage; the returned reference stays valid
    // for the whole run.
    static constexpr platform::DialogTemplate page{320,      142,   {"MS Shell Dlg", 8, 400},
                                                   controls, false, &compact};
    return page;
}

} // namespace templates
