#pragma once

#include "platform/web/Native.h"

namespace platform {

// Lays the tab control's tabs out for the layout, in its font, and places them in the page.
void layOutTabs(NativeControl& tabControl, Layout layout);

} // namespace platform
