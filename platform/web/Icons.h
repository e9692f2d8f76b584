#pragma once

#include "platform/Icon.h"
#include "platform/web/Boundary.h"

namespace platform {

// The icon's file in the page's icons/ folder.
struct IconData {
    web::IconName name;
};

web::IconName iconNameOf(IconId id);

} // namespace platform
