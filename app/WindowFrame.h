#pragma once

#include "platform/Geometry.h"

namespace platform {
class Dialog;
class Icon;
class Painter;
} // namespace platform

// The main window's outline: a rectangle with rounded corners, from the edge inwards a black
// ring, a see-through ring, a black ring, each 2 pixels wide, and the light grey body.
namespace frame {

inline constexpr platform::Size cornerEllipse{50, 50};
inline constexpr int ringWidth = 2;
// Painted in this colour, the see-through ring shows what lies behind the window.
inline constexpr platform::Colour colourKey{255, 0, 0};
inline constexpr platform::Colour ringColour{0, 0, 0};
inline constexpr platform::Colour bodyColour{240, 240, 240};

// The frame's lengths at the window's resolution.
struct Metrics {
    platform::Size cornerEllipse;
    int ringWidth;
};
Metrics metricsFor(const platform::Dialog& window);

// Paints the rings and the body from scratch.
void paintFrame(platform::Painter& painter, platform::Size size, const Metrics& metrics);

// The picture of a minimised window: its background, then the icon centred at the standard
// icon size.
void paintMinimised(platform::Painter& painter, platform::Size size, const platform::Icon& icon);

} // namespace frame
