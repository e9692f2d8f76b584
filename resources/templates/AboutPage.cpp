/*
 * Describes the about page as constant data: an icon and two lines of text, placed once for the
 * dialog and once for the compact layout, which refers to the controls by name.
 */
#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;

// The icon's text is its resource number, which writeControl turns into an ordinal.
constexpr platform::ControlTemplate controls[] = {
    {ControlKind::StaticIcon, -1, "appIcon", "128", 11, 15, 21, 21, visible},
    {ControlKind::Static, -1, "productLine", "VelkCalc v1.7 en", 41, 10, 119, 8, visible | group},
    {ControlKind::Static, -1, "makerNotice",
     "Made by the VelkCalc makers. Its figures are estimates, not guarantees.", 42, 27, 225, 8,
     visible | group},
};

constexpr platform::CompactPlace compactPlaces[] = {
    {"appIcon", 8, 8, 32, 32},
    {"productLine", 52, 14, 270, 20},
    {"makerNotice", 8, 56, 320, 60},
};
constexpr platform::CompactLayout compact{336, 600, 14, compactPlaces};

} // namespace

const platform::DialogTemplate& aboutPage() {
    // This face is not the shell's, so dialogStyle gives the page DS_SETFONT.
    static constexpr platform::DialogTemplate page{298,      98,    {"宋体", 9, 0},
                                                   controls, false, &compact};
    return page;
}

} // namespace templates
