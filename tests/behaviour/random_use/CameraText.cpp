/*
 * Makes random texts for the Camera page's boxes, by joining parts that look like numbers with
 * fitting and unfitting separators. Half of the calls skip the shaping and take randomText, as do
 * the boxes that have no shape of their own here.
 */
#include "CameraText.h"

#include <array>

#include "RandomText.h"

namespace random_use {
namespace {

// Mostly a small number; now and then one that a count or a criterion must refuse.
std::string part(Random& random) {
    static const std::array<const char*, 10> odd{"",      " ",       "0",     "-3",  "+640",
                                                 "6.4e2", "1000001", "640.0", "2,5", "１２"};
    if (below(random, 100) < 20)
        return pick(random, odd);
    // Of the four parts in five that get here, one in five gains a decimal, as in 640.5: about 16%
    // of all parts.
    std::string digits = std::to_string(1 + below(random, 2000));
    if (below(random, 100) < 20) {
        digits += '.';
        digits += std::to_string(below(random, 10));
    }
    return digits;
}

std::string detectorFormat(Random& random) {
    static const std::array<const char*, 8> joins{"×", "x", "X", "*", " x ", " × ", "××", "/"};
    return part(random) + pick(random, joins) + part(random);
}

// Three parts as a rule, two or four now and then.
std::string pixelsOnTarget(Random& random) {
    static const std::array<const char*, 4> joins{" / ", "/", " /", ","};
    const int roll = below(random, 10);
    // A roll of 0 gives two parts, 1 gives four and 2 to 9 give three. The separator is drawn once
    // for the whole text, as in "2 / 8 / 13".
    const int parts = roll == 0 ? 2 : roll == 1 ? 4 : 3;
    const std::string join = pick(random, joins);
    std::string text = part(random);
    for (int more = 1; more < parts; ++more)
        text += join + part(random);
    return text;
}

} // namespace

std::string cameraText(Random& random, model::camera::Input input) {
    if (below(random, 2) == 0)
        return randomText(random);
    switch (input) {
    case model::camera::DetectorFormat:
        return detectorFormat(random);
    case model::camera::PixelsOnTarget:
        return pixelsOnTarget(random);
    default:
        return randomText(random);
    }
}

} // namespace random_use
