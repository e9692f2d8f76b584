/*
 * Drives the camera page through its four input boxes and checks the figures, the status line and
 * the copied text. An entry is written "box#index" to choose an item or "box=text" to type.
 * Figures are checked against numbers written out here and also against what the model computes
 * from the texts on the page, so a fault in the model and a fault in the page's wiring can each
 * show up. The start figures serve as the common baseline, and their keys decide which controls
 * are read back.
 */
#include <gtest/gtest.h>

#include <map>

#include "PageCase.h"
#include "Rows.h"
#include "pages/CameraPage.h"
#include "pages/model/CameraSharing.h"

namespace behaviour {
namespace {

using Strings = std::vector<std::string>;
// Control name to text.
using Texts = std::map<std::string, std::string>;
namespace camera = model::camera;

// In the model's input order.
const Strings inputBoxes{"detectorFormatBox", "pixelPitchBox", "focalLengthBox",
                         "pixelsOnTargetBox"};
// Target by target, each detection to identification, as the model's distances run.
const Strings distanceFields{
    "humanDetectionField",   "humanRecognitionField",   "humanIdentificationField",
    "vehicleDetectionField", "vehicleRecognitionField", "vehicleIdentificationField",
    "vesselDetectionField",  "vesselRecognitionField",  "vesselIdentificationField"};
// The order has to match the model's fov array, since figureTextsOf pairs the two by index.
const Strings fovFields{"horizontalFovField", "verticalFovField", "diagonalFovField"};
// The figures the worked examples give: the human's distances, the IFOV and the field of view.
const Strings exampleFields{
    "humanDetectionField", "humanRecognitionField", "humanIdentificationField", "ifovField",
    "horizontalFovField",  "verticalFovField",      "diagonalFovField"};

// Turns the model's figures into the same map of 14 names that shownFigures reads from the page,
// so that one comparison covers names and texts together.
Texts figureTextsOf(const camera::Figures& figures) {
    Texts texts;
    // Counts on across the rows and is not reset for each target: the second target's first
    // distance is field 3, vehicleDetectionField. The model may not hold more distances than
    // distanceFields has names, as the index is not checked.
    std::size_t field = 0;
    for (const auto& row : figures.distances)
        for (const std::string& distance : row)
            texts[distanceFields[field++]] = distance;
    texts["ifovField"] = figures.ifov;
    for (std::size_t axis = 0; axis < fovFields.size(); ++axis)
        texts[fovFields[axis]] = figures.fov[axis];
    texts["statusText"] = figures.status;
    return texts;
}

// The figures for 640×512, 17 um, 40 mm and 1.5 / 6 / 12. The IFOV is 17 / 40 = 0.425. Recognition
// needs 6 pixels against 1.5 for detection, so its distance is a quarter: 2.588 / 4 = 0.647. A
// figure added here must be added to figureTextsOf too, or the maps no longer match.
const Texts startFigures{
    {"humanDetectionField", "2.588"},       {"humanRecognitionField", "0.647"},
    {"humanIdentificationField", "0.324"},  {"vehicleDetectionField", "3.608"},
    {"vehicleRecognitionField", "0.902"},   {"vehicleIdentificationField", "0.451"},
    {"vesselDetectionField", "6.275"},      {"vesselRecognitionField", "1.569"},
    {"vesselIdentificationField", "0.784"}, {"ifovField", "0.425"},
    {"horizontalFovField", "15.49"},        {"verticalFovField", "12.42"},
    {"diagonalFovField", "19.76"},          {"statusText", ""},
};

class CameraPage : public PageCase<pages::CameraPage> {
protected:
    // Reads the boxes as they stand, chosen or typed, in the order the model expects. The tests
    // feed this to the model, so the expected figures follow from what the page really shows.
    camera::InputTexts inputTexts() {
        camera::InputTexts texts;
        for (std::size_t input = 0; input < texts.size(); ++input)
            texts[input] = box(inputBoxes[input]).text();
        return texts;
    }

    // Takes only the names from startFigures; the texts come from the page.
    Texts shownFigures() {
        Texts texts;
        for (const auto& [name, figure] : startFigures)
            texts[name] = control(name).text();
        return texts;
    }

    // Keeps the order of the names, so the result can be compared with a row's list of figures.
    Strings shown(const Strings& names) {
        Strings texts;
        for (const std::string& name : names)
            texts.push_back(control(name).text());
        return texts;
    }

    // Pairs the chosen index with the text, which tells a typed "17" (index -1) from the chosen
    // item "17" (index 1).
    std::vector<BoxState> inputStates() {
        std::vector<BoxState> states;
        for (const std::string& name : inputBoxes)
            states.push_back(stateOf(box(name)));
        return states;
    }

    // Each box holds exactly what the entries put there: a chosen item, or the typed text
    // with no item chosen.
    void expectEntriesKept(const Strings& entries) {
        for (const std::string& entry : entries) {
            // Splits at the first mark: "detectorFormatBox#3" gives the name and "3",
            // "pixelPitchBox=17,5" gives the name and "17,5". Each entry must contain a mark.
            // Later marks stay part of the text.
            const std::size_t split = entry.find_first_of("#=");
            const std::string name = entry.substr(0, split);
            const std::string rest = entry.substr(split + 1);
            // A chosen item is checked by index alone. Typed text must leave no item chosen, even
            // when it equals a preset: "pixelPitchBox=25" expects -1, although 25 is item 2.
            if (entry[split] == '#')
                EXPECT_EQ(box(name).selection(), std::stoi(rest)) << name;
            else
                EXPECT_EQ(stateOf(box(name)), (BoxState{-1, rest})) << name;
        }
    }

};

// Also pins the item order that the "#" entries in the rows below rely on: detectorFormatBox#3 is
// 640×480, and focalLengthBox#5 is 75.
TEST_F(CameraPage, StartsWithThePresetsAndTheirFigures) {
    EXPECT_EQ(
        itemsOf(box("detectorFormatBox")),
        (Strings{"160×120", "320×240", "384×288", "640×480", "640×512", "1024×768", "1280×1024"}));
    EXPECT_EQ(itemsOf(box("pixelPitchBox")), (Strings{"12", "17", "25", "35"}));
    EXPECT_EQ(itemsOf(box("focalLengthBox")),
              (Strings{"15", "18", "20", "37", "40", "75", "100", "150"}));
    EXPECT_EQ(itemsOf(box("pixelsOnTargetBox")),
              (Strings{"1.5 / 6 / 12", "2 / 6 / 12", "2 / 8 / 12.8"}));
    EXPECT_EQ(inputStates(),
              (std::vector<BoxState>{{4, "640×512"}, {1, "17"}, {4, "40"}, {0, "1.5 / 6 / 12"}}));
    EXPECT_EQ(shownFigures(), startFigures);
}

// The entries are all made before anything is checked. The figures are the seven of exampleFields,
// in that order.
struct CameraChangeRow {
    std::string name;
    Strings entries;
    // Of exampleFields.
    Strings figures;
};

using CameraChange = WithRows<CameraPage, CameraChangeRow>;

// The figures must follow the entries alone; no button is pressed.
TEST_P(CameraChange, UpdatesEveryFigureAtOnce) {
    const CameraChangeRow& row = GetParam();
    enter(row.entries);
    expectEntriesKept(row.entries);
    EXPECT_EQ(shown(exampleFields), row.figures);
    // Covers what the written numbers leave out, above all the vehicle and vessel distances.
    EXPECT_EQ(shownFigures(), figureTextsOf(camera::figuresOf(inputTexts())));
    EXPECT_EQ(control("statusText").text(), "");
    EXPECT_EQ(messageTexts(), Strings{});
}

// Each row's numbers can be checked by hand. A focal length of 9 gives an IFOV of 17 / 9 = 1.889.
// Typing 3/9/18 doubles the pixels for detection, which halves its distance from 2.588 to 1.294. A
// new format moves only the field of view. The typed rows also show that a plain x and missing
// spaces are accepted.
INSTANTIATE_TEST_SUITE_P(
    Rows, CameraChange,
    testing::Values(
        CameraChangeRow{"format chosen",
                        {"detectorFormatBox#3"},
                        {"2.588", "0.647", "0.324", "0.425", "15.49", "11.65", "19.30"}},
        CameraChangeRow{"format typed",
                        {"detectorFormatBox=1024x768"},
                        {"2.588", "0.647", "0.324", "0.425", "24.55", "18.54", "30.43"}},
        CameraChangeRow{"pitch chosen",
                        {"pixelPitchBox#0"},
                        {"3.667", "0.917", "0.458", "0.300", "10.97", "8.78", "14.02"}},
        CameraChangeRow{"pitch typed",
                        {"pixelPitchBox=25"},
                        {"1.760", "0.440", "0.220", "0.625", "22.62", "18.18", "28.73"}},
        CameraChangeRow{"focal length chosen",
                        {"focalLengthBox#5"},
                        {"4.853", "1.213", "0.607", "0.227", "8.30", "6.64", "10.61"}},
        CameraChangeRow{"focal length typed",
                        {"focalLengthBox=9"},
                        {"0.582", "0.146", "0.073", "1.889", "62.30", "51.61", "75.48"}},
        CameraChangeRow{"pixels on target chosen",
                        {"pixelsOnTargetBox#2"},
                        {"1.941", "0.485", "0.303", "0.425", "15.49", "12.42", "19.76"}},
        CameraChangeRow{"pixels on target typed",
                        {"pixelsOnTargetBox=3/9/18"},
                        {"1.294", "0.431", "0.216", "0.425", "15.49", "12.42", "19.76"}},
        CameraChangeRow{"12 um pitch behind 25 mm",
                        {"pixelPitchBox#0", "focalLengthBox=25"},
                        {"2.292", "0.573", "0.286", "0.480", "17.46", "14.01", "22.26"}},
        CameraChangeRow{"wide lens on 640x480",
                        {"detectorFormatBox#3", "focalLengthBox=9", "pixelsOnTargetBox#1"},
                        {"0.437", "0.146", "0.073", "1.889", "62.30", "48.77", "74.15"}}),
    RowName{});

// Each group has its own bit, so a row can join them: BlankDistances | BlankFov is 5.
enum Blanked { BlankDistances = 1, BlankIfov = 2, BlankFov = 4 };

// The status is the whole expected text, not a part of it.
struct CameraBadRow {
    std::string name;
    Strings entries;
    // An int, because joining values of this enum with | yields an int, which does not convert
    // back to the enum by itself.
    int blanked; // Blanked
    std::string status;
};

// Kept as constants because a row with two bad inputs expects both messages, joined by one space
// in input order.
const std::string formatNeeded =
    "Detector format: enter two whole numbers greater than 0, such as 640×512.";
const std::string pixelsNeeded =
    "Pixels on target: enter three numbers greater than 0, such as 1.5 / 6 / 12.";

using CameraBadInput = WithRows<CameraPage, CameraBadRow>;

// The expected map begins as the start figures and loses only the named groups. The others must
// therefore keep their exact values, which is what proves that nothing more was blanked.
TEST_P(CameraBadInput, BlanksOnlyWhatNeedsItAndKeepsTheText) {
    const CameraBadRow& row = GetParam();
    Texts expected = startFigures;
    const auto blank = [&](const Strings& names) {
        for (const std::string& name : names)
            expected[name] = camera::blankFigure;
    };
    if (row.blanked & BlankDistances)
        blank(distanceFields);
    if (row.blanked & BlankIfov)
        blank({"ifovField"});
    if (row.blanked & BlankFov)
        blank(fovFields);
    expected["statusText"] = row.status;

    enter(row.entries);
    EXPECT_EQ(shownFigures(), expected);
    expectEntriesKept(row.entries);
    // Bad input is reported in the status line alone, so no message box may have appeared.
    EXPECT_EQ(messageTexts(), Strings{});
}

// The flags show which figure depends on which input: the distances on pitch, focal length and
// pixels on target, the IFOV on pitch and focal length, the field of view on format, pitch and
// focal length. A bad format thus leaves distances and IFOV standing, while a bad pitch or focal
// length blanks everything.
INSTANTIATE_TEST_SUITE_P(
    Rows, CameraBadInput,
    testing::Values(
        CameraBadRow{"format without height", {"detectorFormatBox=640"}, BlankFov, formatNeeded},
        CameraBadRow{"zero pitch",
                     {"pixelPitchBox=0"},
                     BlankDistances | BlankIfov | BlankFov,
                     "Pixel pitch: enter a number greater than 0."},
        CameraBadRow{"focal length a word",
                     {"focalLengthBox=abc"},
                     BlankDistances | BlankIfov | BlankFov,
                     "Focal length: enter a number greater than 0."},
        CameraBadRow{
            "two pixels on target", {"pixelsOnTargetBox=1.5 / 6"}, BlankDistances, pixelsNeeded},
        CameraBadRow{"format and pixels on target",
                     {"detectorFormatBox=640", "pixelsOnTargetBox=1.5 / 6"},
                     BlankDistances | BlankFov,
                     formatNeeded + " " + pixelsNeeded}),
    RowName{});

// Zero blanks every figure, as the zero pitch row shows, so the start figures can return only if
// the page computes again after the correction.
TEST_F(CameraPage, CorrectedInputBringsItsFiguresBack) {
    driver().typeOver(control("pixelPitchBox"), "0");
    driver().typeOver(control("pixelPitchBox"), "17");
    EXPECT_EQ(shownFigures(), startFigures);
}

// A comma is read as the decimal point, and the box keeps the comma.
TEST_F(CameraPage, DecimalCommaIsReadAsThePoint) {
    // The comma in "1,5 / 6 / 12" must not count as a separator, or there would be four numbers.
    // The pitch of 17.5 gives an IFOV of 17.5 / 40 = 0.4375, shown as 0.438.
    const Strings entries{"pixelPitchBox=17,5", "pixelsOnTargetBox=1,5 / 6 / 12"};
    enter(entries);
    expectEntriesKept(entries);
    EXPECT_EQ(shown(exampleFields),
              (Strings{"2.514", "0.629", "0.314", "0.438", "15.94", "12.78", "20.33"}));
    EXPECT_EQ(control("statusText").text(), "");
}

// Presses three keys on each of four controls: two input boxes, a figure field and the button. The
// snapshots are taken after typing, so they hold the typed state and not the start state.
TEST_F(CameraPage, EnterAndEscapeCloseNothing) {
    driver().typeOver(control("focalLengthBox"), "25");
    const std::vector<BoxState> inputs = inputStates();
    const Strings presets = itemsOf(box("focalLengthBox"));
    const Texts figures = shownFigures();
    for (const char* name : {"detectorFormatBox", "focalLengthBox", "ifovField", "copyButton"})
        for (const Key key : {Key::Return, Key::KeypadEnter, Key::Escape})
            driver().pressKey(control(name), key);
    EXPECT_TRUE(driver().isShown(page().window()));
    EXPECT_EQ(inputStates(), inputs);
    // 25 is not among the focal length presets, so if Return added the typed text to the list, it
    // would show here.
    EXPECT_EQ(itemsOf(box("focalLengthBox")), presets);
    EXPECT_EQ(shownFigures(), figures);
    EXPECT_EQ(messageTexts(), Strings{});
}

struct CameraCopyRow {
    std::string name;
    Strings entries;
};

using CameraCopy = WithRows<CameraPage, CameraCopyRow>;

// The expected text is built by the model from the inputs read off the page. This checks that the
// button copies the text for what is shown; the wording of that text is not checked here.
TEST_P(CameraCopy, PutsTheShareTextOnTheClipboard) {
    enter(GetParam().entries);
    driver().click(control("copyButton"));
    const camera::InputTexts inputs = inputTexts();
    EXPECT_EQ(driver().clipboardText(), camera::shareText(inputs, camera::figuresOf(inputs)));
    EXPECT_EQ(messageTexts(), Strings{});
}

// The last row gives one number where three are wanted, so the distances are blank and the copy
// must still work.
INSTANTIATE_TEST_SUITE_P(
    Rows, CameraCopy,
    testing::Values(CameraCopyRow{"start inputs", {}},
                    CameraCopyRow{"changed inputs", {"detectorFormatBox#6", "focalLengthBox=100"}},
                    CameraCopyRow{"with blank figures",
                                  {"pixelPitchBox=12 um", "pixelsOnTargetBox=2"}}),
    RowName{});

} // namespace
} // namespace behaviour
