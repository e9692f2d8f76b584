#pragma once

#include <QIcon>
#include <QSize>

namespace platform {

// The size at which the platform shows an icon loaded without a size of its own.
QSize standardIconSize();

// An icon of the program's resources by its resource name, e.g. "calculate".
QIcon loadIcon(const char* name);

} // namespace platform
