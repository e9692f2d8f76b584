/*
 * Checks which pixels platform::roundRectRows gives to a rounded rectangle. Each case pairs a
 * RoundRect with the spans it must yield, and both lists are turned into text by describe() before
 * they are compared, so the order and number of spans count as well. The centre of pixel (x, y) is
 * at (x + 0.5, y + 0.5), and a centre on a straight edge belongs to the shape.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/RoundRectRows.h"

namespace {

using platform::PixelRow;
using platform::RoundRect;

struct RowsCase {
    const char* name;
    // Left, top, right, bottom, then the full width and height of the corner ellipse: 10 and 10
    // make corners of radius 5, 0 and 0 square ones.
    RoundRect rect;
    std::vector<PixelRow> rows;
};

void PrintTo(const RowsCase& row, std::ostream* out) {
    *out << row.name;
}

// Makes a mismatch readable and spares PixelRow a comparison operator: the row {1, 1, 2} becomes
// "1: 1..2; ", with both ends included.
std::string describe(const std::vector<PixelRow>& rows) {
    std::string text;
    for (const PixelRow& row : rows)
        text += std::to_string(row.y) + ": " + std::to_string(row.first) + ".." +
                std::to_string(row.last) + "; ";
    return text;
}

class RoundRectRows : public testing::TestWithParam<RowsCase> {};

TEST_P(RoundRectRows, ArePixelsWhoseCentresLieInside) {
    EXPECT_EQ(describe(platform::roundRectRows(GetParam().rect)), describe(GetParam().rows));
}

// Each row worked out by hand from the pixel centres.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RoundRectRows,
    testing::Values(
        RowsCase{"SquareCorners", {0, 0, 4, 3, 0, 0}, {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}},
        RowsCase{"EdgesThroughPixelCentresTakeThosePixels",
                 {0.5, 0.5, 3.5, 2.5, 0, 0},
                 {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}},
        RowsCase{
            "EdgesJustPastPixelCentresLeaveThosePixels", {0.6, 0.6, 3.4, 2.4, 0, 0}, {{1, 1, 2}}},
        // (3.5, 0.5) lies 4.74 from the centre (5, 5), (2.5, 0.5) 5.15.
        RowsCase{"CircleOfRadius5",
                 {0, 0, 10, 10, 10, 10},
                 {{0, 3, 6},
                  {1, 1, 8},
                  {2, 1, 8},
                  {3, 0, 9},
                  {4, 0, 9},
                  {5, 0, 9},
                  {6, 0, 9},
                  {7, 1, 8},
                  {8, 1, 8},
                  {9, 3, 6}}},
        RowsCase{"EllipseLargerThanTheRectangleIsCutToIt",
                 {0, 0, 10, 4, 100, 100},
                 {{0, 2, 7}, {1, 0, 9}, {2, 0, 9}, {3, 2, 7}}},
        RowsCase{"Empty", {2, 2, 2, 2, 0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
