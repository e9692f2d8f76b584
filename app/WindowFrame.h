#pragma once

#include <QColor>
#include <QSize>

class QBrush;
class QIcon;
class QPainter;

namespace platform::qt {
class LayeredWindow;
}

// The main window's outline: a rectangle with rounded corners, from the edge inwards a black
// ring, a see-through ring, a black ring, each 2 pixels wide, and the light grey body.
namespace frame {

inline constexpr QSize cornerEllipse{50, 50};
inline constexpr int ringWidth = 2;
// What the window paints in this colour shows, and takes the clicks of, whatever lies behind it.
inline const QColor colourKey(255, 0, 0);

// Paints the rings and the body from scratch, the see-through ring in the colour key.
void paintFrame(platform::qt::LayeredWindow& window, QPainter& painter, QSize size);

// The picture of a minimised window: its background, then the icon centred at `iconSize`.
void paintMinimised(QPainter& painter, QSize size, const QBrush& background, const QIcon& icon,
                    QSize iconSize);

} // namespace frame
