/*
 * Checks the boxes with which the distance, IFOV and coverage pages start. For each page a row
 * holds the boxes that startBoxes returns, the item lists expected and the items expected to be
 * selected. One test body walks through the three lists side by side, so they must follow the same
 * box order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pages/model/CoverageEquation.h"
#include "pages/model/DistanceEquation.h"
#include "pages/model/IfovEquation.h"

namespace {

using model::QuantityBox;

// A page's boxes as it starts: "Result", then the presets, and the item chosen.
struct StartCase {
    const char* name;
    std::vector<QuantityBox> boxes;
    // One inner list per box, in the order of `boxes`.
    std::vector<std::vector<std::string>> items;
    // Indexes into the inner lists above, where 0 is "Result". The 5 for the second distance box
    // therefore means 40.
    std::vector<int> selections;
};

void PrintTo(const StartCase& row, std::ostream* out) {
    *out << row.name;
}

// Copies the boxes of a page into a vector, so that pages with five, six and three boxes fit the
// same row type.
template <class Boxes> std::vector<QuantityBox> listed(const Boxes& boxes) {
    return {boxes.begin(), boxes.end()};
}

class StartBoxes : public testing::TestWithParam<StartCase> {};

TEST_P(StartBoxes, PresetsAndSelections) {
    const StartCase& row = GetParam();
    // The loop indexes all three lists by the number of boxes. These checks end the test before a
    // shorter list could be read past its end.
    ASSERT_EQ(row.boxes.size(), row.items.size());
    ASSERT_EQ(row.boxes.size(), row.selections.size());
    for (std::size_t box = 0; box < row.boxes.size(); ++box) {
        EXPECT_EQ(row.boxes[box].items(), row.items[box]) << "box " << box;
        EXPECT_EQ(row.boxes[box].selection(), row.selections[box]) << "box " << box;
    }
}

// On each page the last box starts at "Result" and the others on a preset. Both IFOV boxes start
// on 0.875, which agrees with the pitch of 35 and the focal length of 40 selected before them.
INSTANTIATE_TEST_SUITE_P(
    Pages, StartBoxes,
    testing::Values(StartCase{"Distance",
                              listed(model::distance::startBoxes()),
                              {{"Result", "1.65Human", "2.3Vehicle", "4.0Vessel"},
                               {"Result", "15", "18", "20", "37", "40", "75", "100", "150"},
                               {"Result", "17", "25", "35"},
                               {"Result", "1", "2", "3", "4", "5", "6", "7", "8", "9", "12"},
                               {"Result", "1", "2", "3"}},
                              {1, 5, 3, 6, 0}},
                    StartCase{"Ifov",
                              listed(model::ifov::startBoxes()),
                              {{"Result", "17", "25", "35"},
                               {"Result", "15", "18", "20", "37", "40", "75", "100", "150"},
                               {"Result", "0.44", "0.875"},
                               {"Result", "0.44", "0.875"},
                               {"Result", "384", "320", "288", "240", "640", "480"},
                               {"Result", "16", "12"}},
                              {3, 5, 2, 2, 2, 0}},
                    StartCase{"Coverage",
                              listed(model::coverage::startBoxes()),
                              {{"Result", "16", "12"},
                               {"Result", "1", "2", "10", "20"},
                               {"Result", "0.2", "2", "3", "4"}},
                              {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
