#pragma once

#include <QWindow>

class QRegion;

// The X server's own window shapes, in device pixels, on the connection Qt's X11 platform uses.
namespace platform::qt::x11 {

bool shapesWindows();
// Whether a compositing manager owns the selection of the display's default screen.
bool compositingManagerRuns();
// Cuts `window` to `region`, given in device pixels: what it shows and where it takes the pointer.
void setShape(WId window, const QRegion& region);

} // namespace platform::qt::x11
