/*
 * Checks how sets of pixel rows are combined and turned into rectangles. A case applies its edits
 * in order to an empty shape and compares the rectangles left, including their order. The last
 * test calls the row joining function directly, without a shape in between.
 */
#include <gtest/gtest.h>
#include <vector>

#include "platform/web/ShapeRows.h"

namespace {

using platform::PixelRow;
using platform::Rect;
using platform::ShapeRows;
using Rows = std::vector<PixelRow>;
using Rects = std::vector<Rect>;

// One step of a case: the rows and how they are applied to the shape built so far.
struct Edit {
    enum Kind { Add, Cut, Intersect } kind;
    Rows rows;
};

struct ShapeCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores.
    const char* name;
    std::vector<Edit> edits;
    Rects rects;
};

class ShapeRowsTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeRowsTest, LeavesTheRectanglesWorkedOutByHand) {
    ShapeRows shape;
    for (const Edit& edit : GetParam().edits) {
        switch (edit.kind) {
        case Edit::Add:
            shape.add(edit.rows);
            break;
        case Edit::Cut:
            shape.cut(edit.rows);
            break;
        case Edit::Intersect:
            shape.intersect(edit.rows);
            break;
        }
    }
    // Rows count both ends, rectangles a width. In ACutSplitsASpanInTwo, cutting 3 to 5 from 0 to
    // 9 leaves 0 to 2 and 6 to 9, of widths 3 and 4; both rows are alike, so each part becomes one
    // rectangle of height 2.
    EXPECT_EQ(shape.rects(), GetParam().rects);
}

// Rectangles are {left, top, width, height}; rows {y, first, last}.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRowsTest,
    testing::Values(
        ShapeCase{"RowsOfOneSpanStackIntoOneRectangle",
                  {{Edit::Add, {{2, 1, 4}, {3, 1, 4}, {4, 1, 4}}}},
                  {{1, 2, 4, 3}}},
        ShapeCase{"OverlappingAndTouchingSpansMerge",
                  {{Edit::Add, {{0, 0, 2}, {1, 5, 6}}}, {Edit::Add, {{0, 2, 4}, {1, 0, 4}}}},
                  {{0, 0, 5, 1}, {0, 1, 7, 1}}},
        ShapeCase{"ACutSplitsASpanInTwo",
                  {{Edit::Add, {{0, 0, 9}, {1, 0, 9}}}, {Edit::Cut, {{0, 3, 5}, {1, 3, 5}}}},
                  {{0, 0, 3, 2}, {6, 0, 4, 2}}},
        ShapeCase{"ARowCutAwayBreaksTheRectangles",
                  {{Edit::Add, {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}}, {Edit::Cut, {{1, 0, 3}, {7, 0, 3}}}},
                  {{0, 0, 4, 1}, {0, 2, 4, 1}}},
        ShapeCase{"ARowNeverAddedBreaksTheRectangles",
                  {{Edit::Add, {{0, 0, 3}, {2, 0, 3}}}},
                  {{0, 0, 4, 1}, {0, 2, 4, 1}}},
        ShapeCase{"RowsAddedAboveTheShapeJoinIt",
                  {{Edit::Add, {{5, 0, 3}}}, {Edit::Add, {{3, 0, 3}, {4, 0, 3}}}},
                  {{0, 3, 4, 3}}},
        ShapeCase{"AnIntersectionKeepsOnlyItsRowsClipped",
                  {{Edit::Add, {{0, 0, 9}, {1, 0, 9}, {2, 0, 9}}},
                   {Edit::Cut, {{1, 4, 5}}},
                   {Edit::Intersect, {{1, 2, 7}, {2, 2, 7}, {3, 2, 7}}}},
                  {{2, 1, 2, 1}, {6, 1, 2, 1}, {2, 2, 6, 1}}},
        ShapeCase{"AWideningRowStartsNewRectangles",
                  {{Edit::Add, {{0, 2, 3}, {1, 1, 4}, {2, 1, 4}, {3, 2, 3}}}},
                  {{2, 0, 2, 1}, {1, 1, 4, 2}, {2, 3, 2, 1}}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(RectsOfRows, JoinsOnlyRowsOfTheSameSpanOneBelowTheOther) {
    // Rows 0 and 1 share the span 2 to 5 and join, as do rows 2 and 3 with 1 to 5. Row 5 has that
    // span too, but row 4 is missing, so it starts a rectangle of its own.
    const Rows rows{{0, 2, 5}, {1, 2, 5}, {2, 1, 5}, {3, 1, 5}, {5, 1, 5}};
    EXPECT_EQ(platform::rectsOfRows(rows), (Rects{{2, 0, 4, 2}, {1, 2, 5, 2}, {1, 5, 5, 1}}));
}

} // namespace
