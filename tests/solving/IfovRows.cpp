/*
 * Lists expected answers for a calculation in two steps, each row with its result and the IFOV in
 * between. Solving for FOV or pixels takes the IFOV as pitch ÷ focal length; solving for pitch or
 * focal length takes it as FOV × 17.45 ÷ pixels.
 */
#include "Solving.h"
#include "pages/model/IfovEquation.h"

namespace solving {

using namespace model::ifov;

// At start: pitch 35, focal length 40, 320 pixels, the FOV at "Result". The IFOV is shown with
// three decimals whichever row yields it, and the other row works on it unrounded.
std::vector<Row> ifovRows() {
    // Several rows fail if the rounded IFOV is used further on: with 0.027 the small pitch would
    // be 0.027 × 40 = 1.080 instead of 1.091, and with 0.063 the FOV would be 1.155…, shown as 1.2
    // instead of 1.1. The shown 0.063 also fixes that an exact half rounds up, where rounding to
    // even would give 0.062. A zero focal length makes the IFOV infinite, and the FOV with it.
    return {
        // 35 ÷ 40 = 0.875; 320 × 0.875 ÷ 17.45 = 16.05…
        {"AtStart", {}, Fov, "16.0", "0.875"},
        // 16 × 17.45 ÷ 320 = 0.8725, as a double 0.87249999…; 0.8725 × 40 = 34.9.
        {"PixelPitch", {choose(Fov, 1), choose(PixelPitch, 0)}, PixelPitch, "34.900", "0.872"},
        // 35 ÷ 0.8725 = 40.1146…
        {"FocalLength", {choose(Fov, 1), choose(FocalLength, 0)}, FocalLength, "40.115", "0.872"},
        // 16 × 17.45 ÷ 0.875 = 319.08…
        {"Pixels", {choose(Fov, 1), choose(Pixels, 0)}, Pixels, "319.1", "0.875"},
        // 17 ÷ 150 = 0.11333…; 16 × 17.45 ÷ 0.11333… = 2463.52…
        {"PixelsFromLongLens",
         {choose(PixelPitch, 1), choose(FocalLength, 8), choose(Fov, 1), choose(Pixels, 0)},
         Pixels,
         "2463.5",
         "0.113"},
        // 12 × 17.45 ÷ 640 = 0.32718…; 35 ÷ 0.32718… = 106.9723…, not 35 ÷ 0.3.
        {"FocalLengthFromUnroundedIfov",
         {choose(Fov, 2), choose(Pixels, 5), choose(FocalLength, 0)},
         FocalLength,
         "106.972",
         "0.327"},
        // 17.45 ÷ 640 = 0.027265…: small, but not rounded away.
        {"SmallIfovPixelPitch",
         {type(Fov, "1"), choose(Pixels, 5), choose(PixelPitch, 0)},
         PixelPitch,
         "1.091",
         "0.027"},
        {"SmallIfovFocalLength",
         {type(Fov, "1"), choose(Pixels, 5), choose(FocalLength, 0)},
         FocalLength,
         "1283.668",
         "0.027"},
        // 5 ÷ 80 = 0.0625 exactly, shown 0.063; 320 × 0.0625 ÷ 17.45 = 1.146…
        {"ExactHalfIfovShownRoundedUsedExact",
         {type(PixelPitch, "5"), type(FocalLength, "80")},
         Fov,
         "1.1",
         "0.063"},
        {"ZeroFocalLength", {type(FocalLength, "0")}, Fov, "inf", "inf"},
        // 15.6 × 17.45 ÷ 320 = 0.85068…; 35 ÷ 0.85068… = 41.1428…
        {"DecimalCommaFov",
         {type(Fov, "15,6"), choose(FocalLength, 0)},
         FocalLength,
         "41.143",
         "0.851"},
        {"FovWithoutNumberIsNotReadWhenSolvedFor", {type(Fov, "abc")}, Fov, "16.0", "0.875"},
    };
}

} // namespace solving
