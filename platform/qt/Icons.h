#pragma once

#include <QIcon>

#include "platform/Icon.h"

namespace platform {

struct IconData {
    QIcon icon;
};

// An icon of the program's resources by its resource name, e.g. "calculate".
QIcon loadIcon(const char* name);
QIcon loadIcon(IconId id);

inline QIcon qIcon(const Icon& icon) {
    return icon.data() ? icon.data()->icon : QIcon();
}

} // namespace platform
