#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

namespace platform {

// The pixels whose centres lie inside `rect` with each corner cut by a quarter of the ellipse,
// the region a rounded-rectangle region of the dialog manager covers.
QRegion roundRectRegion(const QRect& rect, QSize ellipse);

} // namespace platform
