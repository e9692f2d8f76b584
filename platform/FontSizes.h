#pragma once

#include <functional>

// The font sizes every binding derives the same way.
namespace platform {

// The bold font of a calculator page: a character cell 21 pixels high, not a point size, so
// the same pixels at every resolution; weight 700.
inline constexpr int pageFontCellHeight = 21;
inline constexpr int pageFontWeight = 700;

// A template font's point size in pixels at 96 dots per inch, as the dialog manager takes it.
constexpr int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

// The largest pixel size, from 1 to `cellHeight`, whose character cell is at most `cellHeight`
// high, as `cellHeightAt` measures a size. The search starts at `firstGuess` and steps from
// there, since each size measured may cost a font engine.
int largestSizeWithCell(int cellHeight, int firstGuess,
                        const std::function<int(int pixelSize)>& cellHeightAt);

} // namespace platform
