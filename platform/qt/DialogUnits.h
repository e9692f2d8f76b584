#pragma once

#include <QFont>
#include <QRect>

#include "platform/DialogUnitScale.h"

namespace platform {

// Dialog units of a template font, measured by Qt.
class DialogUnits : public DialogUnitScale {
public:
    explicit DialogUnits(const QFont& templateFont);

    QRect toPixels(int x, int y, int width, int height) const;
};

} // namespace platform
