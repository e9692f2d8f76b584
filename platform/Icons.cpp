/*
 * Loads icons by name from SVG files in the program's resources.
 */
#include "platform/Icons.h"

namespace platform {

QSize standardIconSize() { return {32, 32}; }

QIcon loadIcon(const char* name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromUtf8(name)));
}

} // namespace platform
