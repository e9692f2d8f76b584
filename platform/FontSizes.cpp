/*
 * Searches by measuring: down from the guess until the cell fits, then up while the next size fits
 * too.
 */
#include "platform/FontSizes.h"

#include <algorithm>

namespace platform {

int largestSizeWithCell(int cellHeight, int firstGuess,
                        const std::function<int(int pixelSize)>& cellHeightAt) {
    const auto fits = [&](int pixelSize) { return cellHeightAt(pixelSize) <= cellHeight; };
    // Needs `cellHeight` of at least 1, or the clamp has no valid range.
    int pixelSize = std::clamp(firstGuess, 1, cellHeight);
    while (pixelSize > 1 && !fits(pixelSize))
        --pixelSize;
    while (pixelSize < cellHeight && fits(pixelSize + 1))
        ++pixelSize;
    return pixelSize;
}

} // namespace platform
