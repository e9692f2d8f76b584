#include "resources/templates/Templates.h"

namespace templates {

namespace {

using platform::ControlKind;
using namespace platform::style;
using namespace window;

constexpr platform::ControlTemplate controls[] = {
    {ControlKind::TabControl, TabControl, "tabControl", "", 18, 31, 342, 164, visible},
    {ControlKind::PushButton, CloseButton, "closeButton", "", 347, 10, 22, 22, visible | tabStop},
};

// On a narrow screen: the tabs below the close button, clear of it as both grow to a
// fingertip, the pages below the tabs.
constexpr platform::CompactPlace compactPlaces[] = {
    {"tabControl", 12, 62, 336, 650},
    {"closeButton", 300, 6, 44, 44},
};
constexpr platform::CompactLayout compact{360, 724, 14, compactPlaces};

} // namespace

const platform::DialogTemplate& mainWindow() {
    static constexpr platform::DialogTemplate window{
        378, 221, {"宋体", 9, 0}, controls, /*frameless=*/true, &compact};
    return window;
}

} // namespace templates
