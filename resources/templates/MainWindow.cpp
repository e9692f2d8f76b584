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

} // namespace

const platform::DialogTemplate& mainWindow() {
    static constexpr platform::DialogTemplate window{
        378, 221, {"宋体", 9, 0}, controls, /*frameless=*/true};
    return window;
}

} // namespace templates
