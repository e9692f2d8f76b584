/*
 * Operates the IFOV page as a user would and checks the solved box, the two IFOV boxes and the
 * messages. The starting values carry most expectations: the IFOV is 35 / 40 = 0.875, and the FOV
 * is 0.875 * 320 / 17.45 = 16.0. Cases over many inputs run as rows through WithRows, and the
 * refusal cases compare snapshots taken just before the calculation.
 */
#include <gtest/gtest.h>

#include "PageCase.h"
#include "Rows.h"
#include "pages/IfovPage.h"
#include "tests/solving/Solving.h"

namespace behaviour {
namespace {

using Strings = std::vector<std::string>;

// Escape, and the message that only one box may be the result: EveryPageCases.cpp.
class IfovPage : public PageCase<pages::IfovPage> {
protected:
    std::vector<BoxState> allBoxes() {
        return states({"pixelPitchBox", "focalLengthBox", "firstIfovBox", "secondIfovBox",
                       "pixelsBox", "fovBox"});
    }

    // Both boxes must show the same value, as written text with no list item selected. At the
    // start they show 0.875 as item 2, so the -1 proves that a calculation wrote them.
    void expectIfov(const std::string& ifov) {
        EXPECT_EQ(stateOf(box("firstIfovBox")), (BoxState{-1, ifov}));
        EXPECT_EQ(stateOf(box("secondIfovBox")), (BoxState{-1, ifov}));
    }
};

TEST_F(IfovPage, StartsWithThePresetsAndAskingForTheFov) {
    EXPECT_EQ(allBoxes(),
              (std::vector<BoxState>{
                  {3, "35"}, {5, "40"}, {2, "0.875"}, {2, "0.875"}, {2, "320"}, {0, "Result"}}));
    EXPECT_EQ(control("constantField").text(), "17.45");
    EXPECT_FALSE(driver().isEnabled(control("firstIfovBox")));
    EXPECT_FALSE(driver().isEnabled(control("secondIfovBox")));
}

// The boxes in the model's order.
constexpr const char* ifovBoxes[] = {"pixelPitchBox", "focalLengthBox", "firstIfovBox",
                                     "secondIfovBox", "pixelsBox",      "fovBox"};

using IfovSolving = WithRows<IfovPage, solving::Row>;

// The row's entries and its solvedBox index follow ifovBoxes, so the order of that array must stay
// in step with the table.
TEST_P(IfovSolving, WritesTheIfovIntoBothBoxesAndTheResult) {
    const solving::Row& row = GetParam();
    enter(row.entries, ifovBoxes);
    driver().click(control("calculateButton"));
    expectIfov(row.ifov);
    EXPECT_EQ(stateOf(box(ifovBoxes[row.solvedBox])), (BoxState{-1, row.result}));
    EXPECT_EQ(messageTexts(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Table, IfovSolving, testing::ValuesIn(solving::ifovRows()), RowName{});

// The first run solves the pixels: 16 * 17.45 / 0.875 = 319.1. That leaves no box at "Result", and
// the second run falls back to solving the FOV from the pixels just written, which stay as they
// are.
TEST_F(IfovPage, SecondCalculateSolvesTheFovAgain) {
    enter({"fovBox#1", "pixelsBox#0"});
    driver().pressKey(control("fovBox"), Key::Return);
    EXPECT_EQ(box("pixelsBox").text(), "319.1");
    driver().pressKey(control("pixelsBox"), Key::Return);
    expectIfov("0.875");
    EXPECT_EQ(box("fovBox").text(), "16.0");
    EXPECT_EQ(box("pixelsBox").text(), "319.1");
}

struct Focus {
    std::string name;
};

using IfovKeys = WithRows<IfovPage, Focus>;

// Escape comes first, while the FOV still shows "Result"; after Enter, a calculation wrongly
// started by Escape could not be told from the right one.
TEST_P(IfovKeys, EnterSolvesAndEscapeDoesNothing) {
    const platform::Control focused = control(GetParam().name);
    driver().pressKey(focused, Key::Escape);
    EXPECT_EQ(box("fovBox").text(), "Result");
    driver().pressKey(focused, Key::KeypadEnter);
    EXPECT_EQ(box("fovBox").text(), "16.0");
    EXPECT_TRUE(driver().isShown(page().window()));
}

INSTANTIATE_TEST_SUITE_P(Rows, IfovKeys,
                         testing::Values(Focus{"pixelPitchBox"}, Focus{"focalLengthBox"},
                                         Focus{"pixelsBox"}, Focus{"fovBox"},
                                         Focus{"constantField"}, Focus{"calculateButton"}),
                         RowName{});

using IfovRefusal = WithRows<IfovPage, RefusalRow>;

TEST_P(IfovRefusal, BoxWithoutNumberStopsTheCalculation) {
    const RefusalRow& row = GetParam();
    enter(row.entries);
    const auto before = allBoxes();
    driver().pressKey(control("calculateButton"), Key::Return);
    EXPECT_EQ(messageTexts(), Strings{"Please enter a number."});
    expectRefused(row.refusedBox);
    EXPECT_EQ(allBoxes(), before);
    EXPECT_EQ(control("constantField").text(), "17.45");
}

// The FOV is read as a number only when another box is the unknown, which is why its row sets the
// pixels to entry 0. In the last row the focal length is reported before the pixels although it
// was entered after them, and its typed "Result" does not make it an unknown.
INSTANTIATE_TEST_SUITE_P(
    Rows, IfovRefusal,
    testing::Values(RefusalRow{"word in the pitch", {"pixelPitchBox=um"}, "pixelPitchBox"},
                    RefusalRow{"FOV read for the pixels", {"fovBox=wide", "pixelsBox#0"}, "fovBox"},
                    RefusalRow{
                        "first in examination order",
                        {"fovBox#1", "pixelsBox=abc", "focalLengthBox=Result", "pixelPitchBox#0"},
                        "focalLengthBox"}),
    RowName{});

// A focal length of 0 is accepted and gives an infinite IFOV and FOV. Making the pitch the unknown
// forces the page to read its own "inf" back, which it refuses. The IFOV boxes still show "inf"
// although the focal length is 40 again, because a refused calculation writes nothing.
TEST_F(IfovPage, InfinityWrittenIsRefusedAtTheNextCalculation) {
    enter({"focalLengthBox=0"});
    driver().click(control("calculateButton"));
    EXPECT_EQ(box("fovBox").text(), "inf");
    enter({"focalLengthBox=40", "pixelPitchBox#0"});
    driver().click(control("calculateButton"));
    expectRefused("fovBox");
    expectIfov("inf");
    EXPECT_EQ(stateOf(box("pixelPitchBox")), (BoxState{0, "Result"}));
}

// Tries the mouse, typing and the arrow key in turn, since each could change a box by a different
// route. Item 2 must stay selected, not just the text stay the same.
TEST_F(IfovPage, UserCannotChangeTheIfovBoxesNorTheConstant) {
    for (const char* name : {"firstIfovBox", "secondIfovBox"}) {
        const platform::ComboBox ifov = box(name);
        driver().click(ifov);
        EXPECT_FALSE(driver().isListShown(ifov)) << name;
        EXPECT_NE(focusedName(), name);
        driver().typeOver(ifov, "9");
        driver().pressKey(ifov, Key::Down);
        EXPECT_EQ(stateOf(ifov), (BoxState{2, "0.875"})) << name;
    }
    const platform::Control constant = control("constantField");
    driver().typeOver(constant, "3.14");
    driver().pressKey(constant, Key::Backspace);
    EXPECT_EQ(constant.text(), "17.45");
}

} // namespace
} // namespace behaviour
