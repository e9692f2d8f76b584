/*
 * Operates the distance page with clicks, keys and typed text, and checks what its boxes, fields
 * and messages show afterwards. Cases with many inputs take them as rows: WithRows makes the
 * fixture, and INSTANTIATE_TEST_SUITE_P supplies the values. Where a case leaves the starting
 * values of the other four boxes alone, the distance is 1.65 * 40 / (35 * 6) = 0.314, the number
 * many expectations share. Where nothing may change, a snapshot of the boxes is taken after the
 * inputs and before the calculation.
 */
#include <gtest/gtest.h>

#include "PageCase.h"
#include "Rows.h"
#include "pages/DistancePage.h"
#include "tests/solving/Solving.h"

namespace behaviour {
namespace {

using Strings = std::vector<std::string>;

// Escape, and the message that only one box may be the result: EveryPageCases.cpp.
class DistancePage : public PageCase<pages::DistancePage> {
protected:
    // Holds selections as well as texts, so comparing two snapshots also catches a box that kept
    // its text but lost its chosen item.
    std::vector<BoxState> allBoxes() {
        return states(
            {"focalLengthBox", "featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox"});
    }
    void clickCalculate() { driver().click(control("calculateButton")); }
};

// The other cases build on these values: a preset changed here moves the expected 0.314 too. Entry
// 0 of a list is "Result", which marks the box to solve, and the feature size carries a word after
// its number.
TEST_F(DistancePage, StartsWithThePresetsAndAskingForTheDistance) {
    const std::vector<std::pair<const char*, BoxState>> expected{
        {"focalLengthBox", {5, "40"}},  {"featureSizeBox", {1, "1.65Human"}},
        {"pixelPitchBox", {3, "35"}},   {"pixelsBox", {6, "6"}},
        {"distanceBox", {0, "Result"}},
    };
    for (const auto& [name, state] : expected)
        EXPECT_EQ(stateOf(box(name)), state) << name;
    EXPECT_EQ(itemsOf(box("focalLengthBox")),
              (Strings{"Result", "15", "18", "20", "37", "40", "75", "100", "150"}));
    EXPECT_EQ(control("lengthField").text(), "1.65");
    EXPECT_EQ(control("widthField").text(), "1.65");
}

struct Calculation {
    std::string name;
    std::string control;
    bool byClick;
};

// The button appears twice, once clicked and once with Enter pressed in it, because the two reach
// the calculation in different ways.
std::vector<Calculation> calculations() {
    std::vector<Calculation> rows{{"Calculate button clicked", "calculateButton", true}};
    for (const char* name :
         {"focalLengthBox", "featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox",
          "lengthField", "widthField", "getFeatureSizeButton", "calculateButton"})
        rows.push_back({std::string("Enter in ") + name, name, false});
    return rows;
}

using DistanceCalculation = WithRows<DistancePage, Calculation>;

// A written result has selection -1, because it is text in the edit field and no chosen list item.
TEST_P(DistanceCalculation, WritesTheDistanceFromEveryKindOfControl) {
    const Calculation& row = GetParam();
    if (row.byClick)
        driver().click(control(row.control));
    else
        driver().pressKey(control(row.control), Key::Return);
    EXPECT_EQ(stateOf(box("distanceBox")), (BoxState{-1, "0.314"}));
    EXPECT_EQ(box("featureSizeBox").text(), "1.65Human");
    EXPECT_EQ(messageTexts(), Strings{});
    EXPECT_TRUE(driver().isShown(page().window()));

    // Now no box is set to "Result" any more, and the distance is solved again from the other
    // four.
    driver().click(control("calculateButton"));
    EXPECT_EQ(box("distanceBox").text(), "0.314");
}

INSTANTIATE_TEST_SUITE_P(Rows, DistanceCalculation, testing::ValuesIn(calculations()), RowName{});

// The boxes in the model's order.
constexpr const char* distanceBoxes[] = {"featureSizeBox", "focalLengthBox", "pixelPitchBox",
                                         "pixelsBox", "distanceBox"};

using DistanceSolving = WithRows<DistancePage, solving::Row>;

// The row's entries and its solvedBox index both follow distanceBoxes, whose order differs from
// that of allBoxes, so the array must not be reordered to match the page.
TEST_P(DistanceSolving, WritesTheResult) {
    const solving::Row& row = GetParam();
    enter(row.entries, distanceBoxes);
    driver().pressKey(control("distanceBox"), Key::KeypadEnter);
    EXPECT_EQ(stateOf(box(distanceBoxes[row.solvedBox])), (BoxState{-1, row.result}));
    EXPECT_EQ(messageTexts(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Table, DistanceSolving, testing::ValuesIn(solving::distanceRows()),
                         RowName{});

// With a number chosen in each of the five boxes there is no unknown, and the distance is the one
// that gets overwritten.
TEST_F(DistancePage, AllPresetsOverwriteTheDistance) {
    driver().chooseItem(box("distanceBox"), 3);
    clickCalculate();
    EXPECT_EQ(box("distanceBox").text(), "0.314");
}

using DistanceRefusal = WithRows<DistancePage, RefusalRow>;

// The length is typed as "2.50" so that a write-back would show: it would become "2.5". A refused
// box must leave the fields as typed, although both hold valid numbers.
TEST_P(DistanceRefusal, BoxWithoutNumberStopsTheCalculation) {
    const RefusalRow& row = GetParam();
    enter(row.entries);
    driver().typeOver(control("lengthField"), "2.50");
    // Taken after the inputs, so that it is only the calculation that is held to changing nothing.
    const auto before = allBoxes();
    clickCalculate();
    EXPECT_EQ(messageTexts(), Strings{"Please enter a number."});
    expectRefused(row.refusedBox);
    EXPECT_EQ(allBoxes(), before);
    EXPECT_EQ(control("lengthField").text(), "2.50");
}

// A box is the unknown by its selected entry 0, not by its text: "Result" typed into the distance
// is refused as no number once the pitch is the unknown. In the last row two boxes hold bad text,
// and the feature size is reported although the focal length was entered first, so the page's own
// order of examination decides.
INSTANTIATE_TEST_SUITE_P(
    Rows, DistanceRefusal,
    testing::Values(
        RefusalRow{"word", {"focalLengthBox=abc"}, "focalLengthBox"},
        RefusalRow{"typed Result", {"pixelPitchBox#0", "distanceBox=Result"}, "distanceBox"},
        RefusalRow{"typed infinity", {"pixelsBox=inf"}, "pixelsBox"},
        RefusalRow{"first in examination order",
                   {"distanceBox#1", "pixelsBox#0", "focalLengthBox=abc", "featureSizeBox=nan"},
                   "featureSizeBox"}),
    RowName{});

// The distance is what gets solved here, so its text is overwritten without being read as a
// number. The same box is refused when another one is the unknown, as in the "typed Result" row
// above.
TEST_F(DistancePage, UnknownWithoutNumberIsNotRead) {
    driver().typeOver(control("distanceBox"), "abc");
    clickCalculate();
    EXPECT_EQ(box("distanceBox").text(), "0.314");
    EXPECT_EQ(messageTexts(), Strings{});
}

// "40" is also an item of the list, at index 5. Typing it must not select that item, neither at
// once nor when the focus leaves the box, and the calculation must still read it as 40.
TEST_F(DistancePage, TypedPresetStaysWithoutSelection) {
    const platform::ComboBox focal = box("focalLengthBox");
    driver().chooseItem(focal, 0);
    driver().typeOver(focal, "40");
    EXPECT_EQ(focal.selection(), -1);
    driver().click(control("widthField"));
    EXPECT_EQ(focusedName(), "widthField");
    EXPECT_EQ(stateOf(focal), (BoxState{-1, "40"}));
    clickCalculate();
    EXPECT_EQ(focal.text(), "40");
    EXPECT_EQ(box("distanceBox").text(), "0.314");
}

// A single key is the shortest edit that can replace a chosen item. The 7 has to be what is
// calculated with: 1.65 * 40 / (35 * 7) = 0.269.
TEST_F(DistancePage, OneCharacterTypedOverAChosenItemLeavesNoSelection) {
    const platform::ComboBox pixels = box("pixelsBox");
    driver().chooseItem(pixels, 2);
    driver().typeOver(pixels, "7");
    EXPECT_EQ(stateOf(pixels), (BoxState{-1, "7"}));
    clickCalculate();
    EXPECT_EQ(box("distanceBox").text(), "0.269");
}

struct FeatureSize {
    std::string name;
    std::string length;
    std::string width;
    std::string size;
};

using DistanceFeatureSize = WithRows<DistancePage, FeatureSize>;

// The size is written with three decimals: 4.2 * 1.8 = 7.56, whose root 2.7495 becomes "2.750". A
// negative product has no real root and gives "nan" in the box. The distance stays at "Result",
// because this button fills in the feature size without solving the page.
TEST_P(DistanceFeatureSize, IsTheRootOfLengthTimesWidth) {
    const FeatureSize& row = GetParam();
    driver().chooseItem(box("featureSizeBox"), 0);
    driver().typeOver(control("lengthField"), row.length);
    driver().typeOver(control("widthField"), row.width);
    driver().click(control("getFeatureSizeButton"));
    EXPECT_EQ(stateOf(box("featureSizeBox")), (BoxState{-1, row.size}));
    EXPECT_EQ(box("distanceBox").text(), "Result");
}

INSTANTIATE_TEST_SUITE_P(Rows, DistanceFeatureSize,
                         testing::Values(FeatureSize{"1.65 by 1.65", "1.65", "1.65", "1.650"},
                                         FeatureSize{"4.2 by 1.8", "4.2", "1.8", "2.750"},
                                         FeatureSize{"negative area", "-4", "1", "nan"}),
                         RowName{});

// The size written by the first button is read by the second: 2.750 * 40 / (35 * 6) = 0.524.
TEST_F(DistancePage, GetFeatureSizeThenCalculateSolvesTheDistance) {
    driver().chooseItem(box("featureSizeBox"), 0);
    driver().typeOver(control("lengthField"), "4.2");
    driver().typeOver(control("widthField"), "1.8");
    driver().click(control("getFeatureSizeButton"));
    clickCalculate();
    EXPECT_EQ(box("distanceBox").text(), "0.524");
}

// A comma in the fields is read as the decimal point, and they are written back with the point.
TEST_F(DistancePage, DecimalCommaInTheFieldsIsReadAsThePoint) {
    // Taken as 2.5 and 1.8 the root of 4.5 is 2.121; if reading stopped at the comma, 2 * 1 would
    // give 1.414.
    driver().typeOver(control("lengthField"), "2,5");
    driver().typeOver(control("widthField"), "1,8");
    driver().click(control("getFeatureSizeButton"));
    EXPECT_EQ(box("featureSizeBox").text(), "2.121");
    EXPECT_EQ(control("lengthField").text(), "2.5");
    EXPECT_EQ(control("widthField").text(), "1.8");
    EXPECT_EQ(messageTexts(), Strings{});
}

// A refused field does not stop Calculate, since the distance comes from the boxes alone. The
// message appears and the result is written all the same.
TEST_F(DistancePage, RefusedLengthKeepsItsTextAndTheCalculationRuns) {
    driver().typeOver(control("lengthField"), "abc");
    driver().typeOver(control("widthField"), "2");
    clickCalculate();
    ASSERT_EQ(messageTexts(), Strings{"Please enter a number."});
    expectRefused("lengthField");
    EXPECT_EQ(box("distanceBox").text(), "0.314");
    EXPECT_EQ(control("lengthField").text(), "abc");
    EXPECT_EQ(control("widthField").text(), "2");
}

// The length is valid, yet it stays "2.50" and does not become "2.5": one refused field keeps both
// from being written back.
TEST_F(DistancePage, RefusedWidthKeepsBothFieldsAsTyped) {
    driver().typeOver(control("lengthField"), "2.50");
    driver().typeOver(control("widthField"), "wide");
    driver().pressKey(control("pixelsBox"), Key::Return);
    ASSERT_EQ(messageTexts(), Strings{"Please enter a number."});
    expectRefused("widthField");
    EXPECT_EQ(box("distanceBox").text(), "0.314");
    EXPECT_EQ(control("lengthField").text(), "2.50");
    EXPECT_EQ(control("widthField").text(), "wide");
}

// Unlike Calculate, this button needs both fields, so a refused one ends it before the feature
// size box changes. The valid "3.0" is not rewritten as "3" either.
TEST_F(DistancePage, RefusedFieldStopsGetFeatureSize) {
    driver().chooseItem(box("featureSizeBox"), 2);
    driver().typeOver(control("lengthField"), "abc");
    driver().typeOver(control("widthField"), "3.0");
    driver().click(control("getFeatureSizeButton"));
    ASSERT_EQ(messageTexts(), Strings{"Please enter a number."});
    expectRefused("lengthField");
    EXPECT_EQ(stateOf(box("featureSizeBox")), (BoxState{2, "2.3Vehicle"}));
    EXPECT_EQ(control("lengthField").text(), "abc");
    EXPECT_EQ(control("widthField").text(), "3.0");
}

TEST_F(DistancePage, RefusedFieldThenRefusedBoxGivesTwoMessages) {
    // Must be set before the calculation, because the context is recorded while each message box
    // is up. It shows where the focus and the selection were at that moment, which the state after
    // the last message no longer tells.
    driver().recordContext(
        [this] { return focusedName() + "|" + driver().selectedText(control("lengthField")); });
    driver().typeOver(control("pixelPitchBox"), "um");
    driver().typeOver(control("lengthField"), "abc");
    const auto before = allBoxes();
    clickCalculate();
    ASSERT_EQ(messageTexts(), (Strings{"Please enter a number.", "Please enter a number."}));
    // By the second message the length already has the focus with its text selected, so the fields
    // are examined before the boxes. The refused box then takes the focus for itself.
    EXPECT_EQ(driver().messages().at(1).context, "lengthField|abc");
    expectRefused("pixelPitchBox");
    EXPECT_EQ(allBoxes(), before);
    EXPECT_EQ(control("lengthField").text(), "abc");
}

TEST_F(DistancePage, RefusedLengthWithTwoResultsKeepsItSelected) {
    driver().recordContext(
        [this] { return focusedName() + "|" + driver().selectedText(control("lengthField")); });
    // The distance starts at "Result", so this makes a second unknown.
    driver().chooseItem(box("pixelsBox"), 0);
    driver().typeOver(control("lengthField"), "abc");
    clickCalculate();
    ASSERT_EQ(messageTexts(), (Strings{"Please enter a number.", "Only one result！"}));
    // The warning about two results leaves the focus and the selection where the refused length
    // put them.
    EXPECT_EQ(driver().messages().at(1).context, "lengthField|abc");
    EXPECT_EQ(control("lengthField").text(), "abc");
    EXPECT_EQ(box("distanceBox").text(), "Result");
}

// Leading blanks are skipped and reading stops at the first character that cannot belong to the
// number, so " 3xyz" counts as 3. The fields then show the number that was read, without its
// trailing zero or its rest.
TEST_F(DistancePage, AcceptedNumbersAreWrittenBackNormalised) {
    driver().typeOver(control("lengthField"), "2.50");
    driver().typeOver(control("widthField"), " 3xyz");
    driver().pressKey(control("widthField"), Key::Return);
    EXPECT_EQ(messageTexts(), Strings{});
    EXPECT_EQ(control("lengthField").text(), "2.5");
    EXPECT_EQ(control("widthField").text(), "3");
}

// A text the pixel pitch box refuses leaves the distance at "Result".
struct BadInput {
    std::string name;
    std::string text;
    std::string distance;
    bool refused;
};

using DistanceBadInput = WithRows<DistancePage, BadInput>;

// Pasted and not typed, because some rows are very long or hold characters that no keyboard has
// keys for.
TEST_P(DistanceBadInput, NeverBreaksThePageNorChangesOtherBoxes) {
    const BadInput& row = GetParam();
    const platform::ComboBox pitch = box("pixelPitchBox");
    const auto others = states({"focalLengthBox", "featureSizeBox", "pixelsBox"});
    driver().enterOver(pitch, row.text);
    // What the paste drops goes first and the length limit applies to the remainder; the other way
    // round, dropped characters would use up part of the limit.
    const std::string kept =
        cutToLength(driver().keptOfPaste(row.text), driver().lengthLimit(pitch));
    EXPECT_EQ(pitch.text(), kept);
    clickCalculate();
    EXPECT_EQ(box("distanceBox").text(), row.distance);
    // A box keeps its text even when the number is accepted, whereas the two fields are written
    // back normalised.
    EXPECT_EQ(pitch.text(), kept);
    EXPECT_EQ(states({"focalLengthBox", "featureSizeBox", "pixelsBox"}), others);
    if (row.refused) {
        EXPECT_EQ(messageTexts(), Strings{"Please enter a number."});
        expectRefused("pixelPitchBox");
    } else {
        EXPECT_EQ(messageTexts(), Strings{});
    }
}

// Numbers out of range are accepted though a typed "inf" is refused: a huge pitch makes the
// distance 0.000, and one that comes out as zero makes it inf. In the last row the tab is skipped
// and reading ends at the control character, so the pitch is 3 and the distance 66 / (3 * 6) =
// 3.667. That literal is split because a hex escape would otherwise take the 5 as another of its
// digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, DistanceBadInput,
    testing::Values(BadInput{"empty", "", "Result", true},
                    BadInput{"blanks", "   ", "Result", true},
                    BadInput{"minus", "-", "Result", true}, BadInput{"point", ".", "Result", true},
                    BadInput{"huge exponent", "1e99999", "0.000", false},
                    BadInput{"tiny d exponent", "1d-400", "inf", false},
                    BadInput{"100000 digits", std::string(100000, '7'), "0.000", false},
                    BadInput{"non-ASCII", "３５微米", "Result", true},
                    BadInput{"markup", "<b>35</b>", "Result", true},
                    BadInput{"control characters",
                             "\t3\x01"
                             "5\x7f",
                             "3.667", false}),
    RowName{});

} // namespace
} // namespace behaviour
