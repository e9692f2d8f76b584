/*
 * Runs the same two checks on all three calculator pages: Escape changes nothing, and two boxes
 * left to solve give a warning and no calculation. GoogleTest instantiates EveryPage once for each
 * struct in Pages, and the cases take everything that differs between pages from that struct's
 * static members. A further page therefore needs a struct with the same members and an entry in
 * Pages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PageCase.h"
#include "pages/CoveragePage.h"
#include "pages/DistancePage.h"
#include "pages/IfovPage.h"

// What the three calculator pages do alike, one row per page.
namespace behaviour {
namespace {

using Strings = std::vector<std::string>;
using Texts = std::map<std::string, std::string>;

// Each page's boxes, its fields that are no box, the controls Escape is tried in, and how a
// user leaves two boxes to solve, then calculates.
struct Distance {
    using Page = pages::DistancePage;
    static constexpr const char* name = "Distance";
    static Strings boxes() {
        return {"focalLengthBox", "featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox"};
    }
    static Strings fields() { return {"lengthField", "widthField"}; }
    static Strings escapeIn() {
        return {"focalLengthBox", "lengthField", "calculateButton", "getFeatureSizeButton"};
    }
    // The distance box already starts at "Result", so one more box is enough. The typed length
    // shows that the refused calculation leaves the fields alone as well.
    static Strings twoResults() { return {"pixelsBox#0", "lengthField=3"}; }
    static Texts fieldsAfterTwoResults() { return {{"lengthField", "3"}, {"widthField", "1.65"}}; }
    static void calculate(Page& page) { driver().click(controlNamed(page, "calculateButton")); }
};

struct Ifov {
    using Page = pages::IfovPage;
    static constexpr const char* name = "Ifov";
    static Strings boxes() {
        return {"pixelPitchBox", "focalLengthBox", "firstIfovBox",
                "secondIfovBox", "pixelsBox",      "fovBox"};
    }
    static Strings fields() { return {"constantField"}; }
    static Strings escapeIn() {
        return {"pixelPitchBox", "focalLengthBox", "pixelsBox",
                "fovBox",        "constantField",  "calculateButton"};
    }
    // The FOV box starts at "Result" and is the second unknown.
    static Strings twoResults() { return {"pixelPitchBox#0"}; }
    static Texts fieldsAfterTwoResults() { return {{"constantField", "17.45"}}; }
    static void calculate(Page& page) { driver().click(controlNamed(page, "calculateButton")); }
};

struct Coverage {
    using Page = pages::CoveragePage;
    static constexpr const char* name = "Coverage";
    static Strings boxes() { return {"fovBox", "targetDistanceBox", "maxSizeBox"}; }
    static Strings fields() { return {}; }
    static Strings escapeIn() {
        return {"fovBox", "targetDistanceBox", "maxSizeBox", "calculateButton"};
    }
    // The third box gets a chosen item, so that exactly the first two are left to solve.
    static Strings twoResults() { return {"fovBox#0", "targetDistanceBox#0", "maxSizeBox#2"}; }
    static Texts fieldsAfterTwoResults() { return {}; }
    // Uses the keypad's Enter where the other two pages click the button, so the warning is
    // checked by both ways of calculating.
    static void calculate(Page& page) {
        driver().pressKey(controlNamed(page, "maxSizeBox"), Key::KeypadEnter);
    }
};

template <class Row> class EveryPage : public PageCase<typename Row::Page> {
protected:
    std::vector<BoxState> allBoxes() {
        std::vector<BoxState> boxes;
        // Here and below, this-> is required: the base class depends on the template parameter,
        // and its members are not found by plain name.
        for (const std::string& name : Row::boxes())
            boxes.push_back(stateOf(this->box(name)));
        return boxes;
    }

    Texts fieldTexts() {
        Texts texts;
        for (const std::string& name : Row::fields())
            texts[name] = this->control(name).text();
        return texts;
    }
};

struct PageName {
    // Makes the suites appear as EveryPage/Distance and so on, instead of with a bare index.
    template <class Row> static std::string GetName(int) { return Row::name; }
};

using Pages = testing::Types<Distance, Ifov, Coverage>;
TYPED_TEST_SUITE(EveryPage, Pages, PageName);

// Escape is pressed in one control after another without a reset, so a change made by any of them
// shows in the comparison at the end.
TYPED_TEST(EveryPage, EscapeDoesNothing) {
    const auto boxes = this->allBoxes();
    const Texts fields = this->fieldTexts();
    for (const std::string& name : TypeParam::escapeIn())
        driver().pressKey(this->control(name), Key::Escape);
    EXPECT_EQ(this->allBoxes(), boxes);
    EXPECT_EQ(this->fieldTexts(), fields);
    EXPECT_TRUE(driver().isShown(this->page().window()));
    EXPECT_EQ(this->messageTexts(), Strings{});
}

TYPED_TEST(EveryPage, OnlyOneResultChangesNothing) {
    this->enter(TypeParam::twoResults());
    // Taken after the two boxes are set, so the comparison covers the calculation alone.
    const auto before = this->allBoxes();
    TypeParam::calculate(this->page());
    ASSERT_EQ(this->messageTexts(), Strings{"Only one result！"});
    EXPECT_EQ(driver().messages().front().caption, "Attention");
    EXPECT_EQ(driver().messages().front().icon, MessageIcon::Warning);
    EXPECT_EQ(this->allBoxes(), before);
    // Compared with fixed texts and not with a snapshot, which also proves that the typed length
    // arrived.
    EXPECT_EQ(this->fieldTexts(), TypeParam::fieldsAfterTwoResults());
}

} // namespace
} // namespace behaviour
