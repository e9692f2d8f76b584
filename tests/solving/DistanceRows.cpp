/*
 * Lists expected answers for distance = feature size × focal length ÷ (pitch × pixels), solved for
 * each of the five quantities.
 */
#include "Solving.h"
#include "pages/model/DistanceEquation.h"

namespace solving {

using namespace model::distance;

// At start: feature size 1.65, focal length 40, pitch 35, 6 pixels, the distance at "Result".
std::vector<Row> distanceRows() {
    // Item 0 makes a box the unknown, and the distance then needs a preset of its own: at 1 the
    // focal length is 1 × 35 × 6 ÷ 1.65 = 127.27…, shown with one decimal like pitch and pixels. A
    // zero distance divides by zero: 66 ÷ 0 gives inf, but with a zero focal length 0 ÷ 0 gives
    // nan.
    return {
        // 1.65 × 40 ÷ (35 × 6) = 0.3142857…
        {"AtStart", {}, Distance, "0.314"},
        {"FeatureSize", {choose(FeatureSize, 0), choose(Distance, 1)}, FeatureSize, "5.250"},
        {"FocalLength", {choose(FocalLength, 0), choose(Distance, 1)}, FocalLength, "127.3"},
        {"PixelPitch", {choose(PixelPitch, 0), choose(Distance, 1)}, PixelPitch, "11.0"},
        {"Pixels", {choose(Pixels, 0), choose(Distance, 1)}, Pixels, "1.9"},
        {"AllPresetsOverwriteDistance", {choose(Distance, 2)}, Distance, "0.314"},
        {"TypedDistanceIsOverwritten", {type(Distance, "5")}, Distance, "0.314"},
        {"UnknownWithoutNumberIsNotRead", {type(Distance, "abc")}, Distance, "0.314"},
        {"NumberWithWordBehindIsRead", {type(Pixels, "2.5abc")}, Distance, "0.754"},
        // 2.3 × 40 ÷ (35 × 6) = 0.43809…, not the 0.381 of 2 m.
        {"DecimalCommaIsThePoint", {type(FeatureSize, "2,3")}, Distance, "0.438"},
        {"ZeroDivisor", {choose(PixelPitch, 0), type(Distance, "0")}, PixelPitch, "inf"},
        {"ZeroOverZero",
         {choose(FeatureSize, 0), type(Distance, "0"), type(FocalLength, "0")},
         FeatureSize,
         "nan"},
    };
}

} // namespace solving
