#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

class QBrush;
class QIcon;
class QPainter;

// The main window's outline: a rectangle with rounded corners, from the edge inwards a black
// ring, a see-through ring, a black ring, each 2 pixels wide, and the light grey body.
namespace frame {

inline constexpr QSize cornerEllipse{50, 50};
inline constexpr int ringWidth = 2;

// The pixels whose centres lie inside `rect` with each corner cut by a quarter of the ellipse.
QRegion roundedRectRegion(const QRect& rect, QSize ellipse = cornerEllipse);

// The rounded outline of a window of `size`, moved `inset` pixels in on every side.
QRegion outline(QSize size, int inset);

// What the window keeps of itself: its outline less the see-through ring, so that ring shows,
// and takes the clicks of, whatever lies behind the window.
QRegion windowMask(QSize size);

// Paints the rings and the body from scratch.
void paintFrame(QPainter& painter, QSize size);

// The picture of a minimised window: its background, then the icon centred at `iconSize`.
void paintMinimised(QPainter& painter, QSize size, const QBrush& background, const QIcon& icon,
                    QSize iconSize);

} // namespace frame
