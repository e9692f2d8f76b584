/*
 * Checks that the Camera page's table of distances and the Distance page's calculation give
 * identical texts for the same inputs. For each row the camera figures are computed once, then
 * every cell of the table is calculated again on fresh Distance page boxes and compared as a
 * string. No expected distances are written down here, so the test proves agreement between the
 * pages, not that the figures are right.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "CalculationSupport.h"
#include "pages/model/CameraFigures.h"
#include "pages/model/DistanceEquation.h"

namespace {

using namespace model::camera;
namespace distance = model::distance;

// The feature sizes as typed into the Distance page's box.
constexpr std::array<const char*, TargetCount> featureSizes{"1.65", "2.3", "4.0"};

// The inputs are kept as texts so that both pages parse the same characters, a decimal comma
// included.
struct SamePageCase {
    const char* name;
    std::string pitch;
    std::string focalLength;
    std::array<std::string, CriterionCount> pixels;
};

void PrintTo(const SamePageCase& row, std::ostream* out) {
    *out << row.name;
}

class CameraAndDistancePage : public testing::TestWithParam<SamePageCase> {};

// A user who checks one page against the other must find the same digits in every cell.
TEST_P(CameraAndDistancePage, ShowTheSameDistances) {
    const SamePageCase& row = GetParam();
    // The Camera page takes the three pixel counts as one text, so they are joined with slashes;
    // the Distance page gets them one at a time.
    const Figures figures =
        figuresOf({"640×512", row.pitch, row.focalLength,
                   row.pixels[0] + " / " + row.pixels[1] + " / " + row.pixels[2]});
    for (std::size_t target = 0; target < TargetCount; ++target) {
        for (std::size_t criterion = 0; criterion < CriterionCount; ++criterion) {
            // Fresh boxes for each cell keep a result or text of the previous one from carrying
            // over.
            distance::Boxes boxes = distance::startBoxes();
            support::applyChanges(boxes,
                                  {support::typed(distance::FeatureSize, featureSizes[target]),
                                   support::typed(distance::PixelPitch, row.pitch),
                                   support::typed(distance::FocalLength, row.focalLength),
                                   support::typed(distance::Pixels, row.pixels[criterion])});
            // Requires exactly one step with one write, into the Distance box; a further write
            // would fail the comparison too.
            EXPECT_EQ(distance::calculate(boxes).steps,
                      support::writes(distance::Distance, figures.distances[target][criterion]))
                << "target " << target << ", criterion " << criterion;
        }
    }
}

// The last three rows leave the range of a double. In NotANumber, 4.0 × 1e308 and 1e308 × 6 both
// overflow, and both pages must show the same text for infinity ÷ infinity.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraAndDistancePage,
    testing::Values(
        SamePageCase{"AtStart", "17", "40", {"1.5", "6", "12"}},
        SamePageCase{"OtherPresets", "25", "150", {"2", "8", "12.8"}},
        // 1.65 × 10 ÷ (8 × 1) = 2.0625: a tie at the last decimal, where two roundings would part.
        SamePageCase{"HalfwayDistance", "8", "10", {"1", "2", "4"}},
        SamePageCase{"DecimalComma", "17,5", "37", {"1,5", "6", "12,5"}},
        SamePageCase{"Overflow", "1e-308", "1e308", {"1.5", "6", "12"}},
        SamePageCase{"Underflow", "1e308", "1e-308", {"1.5", "6", "12"}},
        SamePageCase{"NotANumber", "1e308", "1e308", {"1.5", "6", "12"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
