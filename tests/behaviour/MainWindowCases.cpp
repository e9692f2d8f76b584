/*
 * Checks the main window from the user's side: a driver shows it, clicks tabs, types and presses
 * keys, and the tests read back what is then visible. The fixture holds one window for each test
 * but leaves showing it to the test body, through show() or, where the modal run itself matters,
 * runModal(). A page index ties the tables together, since the same number picks a tab, a page and
 * a place in the string from shownPages(). Questions to the driver, such as clicksAreTaps(), adapt
 * the expectations to platforms that behave differently.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "DialogControls.h"
#include "Rows.h"
#include "WindowThreadDialog.h"
#include "app/MainWindow.h"
#include "resources/templates/Templates.h"

namespace behaviour {
namespace {

using Strings = std::vector<std::string>;

// Shares its name with the class under test, so the window's own type has to be written
// app::MainWindow throughout. GoogleTest builds a new fixture for each test and each table row, so
// no typed text or selected tab carries over.
class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        // The driver outlives the single test. Without this reset, messages of an earlier test
        // would be counted here, and its context callback could run after the objects it refers to
        // are gone.
        driver().clearMessages();
        driver().recordContext({});
    }

    app::MainWindow& window() { return *m_window; }
    platform::TabControl tabControl() {
        return platform::TabControl(window().control(templates::window::TabControl));
    }
    platform::Dialog& page(int index) { return window().page(index); }
    platform::Control pageControl(int index, std::string_view name) {
        return controlNamed(page(index), name);
    }

    // Which pages are shown, e.g. "0100" for the second one alone.
    std::string shownPages() {
        std::string shown;
        for (int i = 0; i < app::MainWindow::pageCount; ++i)
            shown += driver().isShown(page(i).window()) ? '1' : '0';
        return shown;
    }

    // Everything a page shows that the user can change: its boxes and its own fields.
    Strings contentsOf(int index) {
        // Follows the template's order, so two snapshots of one page can be compared directly. A
        // box gives its name, selection and text, as in "pixelPitchBox #-1 77", where -1 means
        // that the text is not a chosen item; an edit field gives only name and text.
        Strings contents;
        for (const platform::ControlTemplate& each : page(index).dialogTemplate().controls) {
            const platform::Control control = page(index).control(each.id);
            if (each.kind == platform::ControlKind::ComboBox)
                contents.push_back(std::string(each.name) + " #" +
                                   std::to_string(platform::ComboBox(control).selection()) + " " +
                                   control.text());
            else if (each.kind == platform::ControlKind::Edit)
                contents.push_back(std::string(each.name) + " " + control.text());
        }
        return contents;
    }

private:
    WindowThreadDialog<app::MainWindow> m_window;
};

TEST_F(MainWindow, StartsOnTheDistancePageWithEveryPageInitialised) {
    // The focus is checked below, so nothing further is worth testing if the window could not be
    // shown.
    ASSERT_TRUE(driver().show(window()));
    EXPECT_EQ(driver().tabTexts(tabControl()),
              (Strings{"Distance", "IFOV and FOV", "Triangular Theorem", "Camera", "About"}));
    EXPECT_EQ(tabControl().currentIndex(), 0);
    EXPECT_EQ(shownPages(), "10000");
    EXPECT_EQ(nameOf(page(0), driver().focused()), "calculateButton");
    for (int i = 0; i < app::MainWindow::pageCount; ++i) {
        EXPECT_EQ(driver().parent(page(i).window()), tabControl()) << "page " << i;
        for (const platform::ControlTemplate& each : page(i).dialogTemplate().controls) {
            // An id of -1 marks a control that cannot be looked up by its id, so there is no
            // handle to check.
            if (each.id == -1)
                continue;
            const platform::Control control = page(i).control(each.id);
            ASSERT_TRUE(control) << each.name;
            // Initialised: every box holds its items and shows its start item.
            if (each.kind == platform::ControlKind::ComboBox) {
                // More than one item is required, so a box filled with a single entry fails as
                // well as an empty one. A selection of -1 would mean that no start item was
                // chosen.
                EXPECT_GT(platform::ComboBox(control).count(), 1) << each.name;
                EXPECT_GE(platform::ComboBox(control).selection(), 0) << each.name;
            }
        }
    }
}

struct Tab {
    std::string name;
    int index;
};

// Each index is the position of the tab with that text, in the order that the first test expects
// from the tab control.
const auto everyTab =
    testing::Values(Tab{"Distance", 0}, Tab{"IFOV and FOV", 1}, Tab{"Triangular Theorem", 2},
                    Tab{"Camera", 3}, Tab{"About", 4});

using PageArea = WithRows<MainWindow, Tab>;

TEST_P(PageArea, PagesFillThePageAreaUncut) {
    const int tab = GetParam().index;
    ASSERT_TRUE(driver().show(window()));
    driver().clickTab(tabControl(), tab);
    // The expected area is derived from the first tab and the client size, not read from the page.
    // With a first tab at left 2 and bottom 20 in a client area of 400 by 300, it starts at 1,21
    // and measures 396 by 277. Wherever the tab lies, left plus width comes to the client width
    // less 3, and top plus height to the client height less 2.
    const platform::Rect firstTab = tabControl().itemRect(0);
    const platform::Rect client = tabControl().clientRect();
    const platform::Rect area{firstTab.left - 1, firstTab.bottom() + 1,
                              client.width - firstTab.left - 2,
                              client.height - firstTab.bottom() - 3};
    const platform::Rect placed = driver().geometry(page(tab).window());
    EXPECT_EQ(placed.topLeft(), area.topLeft());
    EXPECT_EQ(placed.size(), area.size());
    // Matching the computed area is not enough, because that area could itself reach beyond the
    // tab control and cut the page off.
    EXPECT_GE(area.left, 0);
    EXPECT_GE(area.top, 0);
    EXPECT_LE(area.right(), client.width);
    EXPECT_LE(area.bottom(), client.height);
    // The children's places are relative to the page, so they are held against zero and the page's
    // size, not against its position in the tab control.
    for (const platform::Rect& at : driver().placesOfShownChildren(page(tab).window()))
        EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.right() <= placed.width &&
                    at.bottom() <= placed.height)
            << "a control at " << at.left << "," << at.top << " " << at.width << "x" << at.height;
}

INSTANTIATE_TEST_SUITE_P(Rows, PageArea, everyTab, RowName{});

// One page and the box on it that gets the typed text. The box's name must exist in that page's
// template, as it is looked up there.
struct TypedPage {
    std::string name;
    int index;
    std::string box;
};

using TabSwitch = WithRows<MainWindow, TypedPage>;

TEST_P(TabSwitch, AwayAndBackKeepsWhatThePageShows) {
    const TypedPage& row = GetParam();
    ASSERT_TRUE(driver().show(window()));
    driver().clickTab(tabControl(), row.index);
    const platform::Control typedInto = pageControl(row.index, row.box);
    driver().typeOver(typedInto, "77");
    // The snapshot comes after Return, so whatever the page does on that key is already in it and
    // cannot be mistaken for an effect of switching tabs.
    driver().pressKey(typedInto, Key::Return);
    const Strings before = contentsOf(row.index);
    // Proves that the text arrived and is held as typed text, not as a chosen item. Otherwise the
    // comparisons below could pass on a page that was never changed.
    EXPECT_NE(std::find(before.begin(), before.end(), row.box + " #-1 77"), before.end());

    // Leaves for each other tab in turn and comes back every time. For index 1 the detours are 0,
    // 2, 3 and 4, and the snapshot must hold after each one, so the failure text names the detour.
    for (int other = 0; other < app::MainWindow::pageCount; ++other) {
        if (other == row.index)
            continue;
        driver().clickTab(tabControl(), other);
        EXPECT_FALSE(driver().isShown(page(row.index).window()));
        driver().clickTab(tabControl(), row.index);
        EXPECT_TRUE(driver().isShown(page(row.index).window()));
        EXPECT_EQ(contentsOf(row.index), before) << "after tab " << other;
    }
    // Covers the whole test, the Return press included: neither the entry nor a switch may bring
    // up a message box.
    EXPECT_EQ(textsOf(driver().messages()), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Rows, TabSwitch,
                         testing::Values(TypedPage{"Distance", 0, "focalLengthBox"},
                                         TypedPage{"IFOV and FOV", 1, "pixelPitchBox"},
                                         TypedPage{"Triangular Theorem", 2, "targetDistanceBox"},
                                         TypedPage{"Camera", 3, "pixelPitchBox"}),
                         RowName{});

struct FocusedPage {
    std::string name;
    int index;
    // Empty for the page itself or any of its controls: a page without tab stops is left to
    // the platform's dialog manager, which may hand the focus on to its first control.
    std::string focused;
};

using TabFocus = WithRows<MainWindow, FocusedPage>;

TEST_P(TabFocus, GoesToTheNewPage) {
    const FocusedPage& row = GetParam();
    ASSERT_TRUE(driver().show(window()));
    // The last click has to be a real change of tab. Distance is selected from the start, so its
    // row first goes to tab 1; for the other rows this click on tab 0 changes nothing and the next
    // one switches.
    driver().clickTab(tabControl(), row.index == 0 ? 1 : 0);
    driver().clickTab(tabControl(), row.index);
    EXPECT_TRUE(driver().isShown(page(row.index).window()));
    const platform::Control focus = driver().focused();
    // Where clicks are taps, the focus is expected on the tab control whichever page the row
    // names, so this case comes before the row's own expectation.
    if (driver().clicksAreTaps())
        EXPECT_EQ(focus, tabControl());
    else if (row.focused.empty())
        EXPECT_TRUE(focus == page(row.index).window() ||
                    driver().parent(focus) == page(row.index).window());
    else
        EXPECT_EQ(nameOf(page(row.index), focus), row.focused);
}

INSTANTIATE_TEST_SUITE_P(Rows, TabFocus,
                         testing::Values(FocusedPage{"Distance", 0, "calculateButton"},
                                         FocusedPage{"IFOV and FOV", 1, "pixelPitchBox"},
                                         FocusedPage{"Triangular Theorem", 2, "fovBox"},
                                         FocusedPage{"Camera", 3, "detectorFormatBox"},
                                         FocusedPage{"About, a page without tab stops", 4, ""}),
                         RowName{});

TEST_F(MainWindow, ClickingTheSelectedTabChangesNothing) {
    ASSERT_TRUE(driver().show(window()));
    // The typed 9 is a mark that would be lost if the click on the selected tab set the page up
    // again.
    driver().typeOver(pageControl(0, "pixelsBox"), "9");
    const Strings before = contentsOf(0);
    driver().clickTab(tabControl(), 0);
    EXPECT_EQ(tabControl().currentIndex(), 0);
    EXPECT_EQ(shownPages(), "10000");
    EXPECT_EQ(contentsOf(0), before);
}

struct KeyTarget {
    std::string name;
    int tab;
    // Empty for the control that the page gave the focus to.
    std::string control;
};

using EnterAndEscape = WithRows<MainWindow, KeyTarget>;

TEST_P(EnterAndEscape, CloseNothing) {
    const KeyTarget& row = GetParam();
    // Filled while the modal run lasts, because the window is no longer shown once runModal() has
    // returned. If the script never ran, the list stays empty and the comparison below fails.
    Strings seen;
    const int result = driver().runModal(window(), [&] {
        driver().clickTab(tabControl(), row.tab);
        // Chosen after the tab click, since an empty name stands for the focus which that click
        // produced. The same target then takes all three keys.
        const platform::Control target =
            row.control.empty() ? driver().focused() : controlNamed(window(), row.control);
        for (Key key : {Key::Return, Key::KeypadEnter, Key::Escape}) {
            driver().pressKey(target, key);
            seen.push_back(std::to_string(driver().isShown(window().window())) + " " +
                           std::to_string(tabControl().currentIndex()) + " " + shownPages());
        }
    });
    // Builds the one state that each key must leave behind: window shown, tab unchanged, only its
    // page visible. For tab 2 this is "1 2 00100".
    std::string pages(app::MainWindow::pageCount, '0');
    pages[static_cast<std::size_t>(row.tab)] = '1';
    const std::string expected = "1 " + std::to_string(row.tab) + " " + pages;
    EXPECT_EQ(seen, (Strings{expected, expected, expected}));
    // The keys must leave the window open, so this Cancel comes from the driver closing it after
    // the script. A key that closed the window could give the same result, which is why the
    // recorded states are compared too.
    EXPECT_EQ(result, platform::Dialog::Cancel);
    EXPECT_EQ(textsOf(driver().messages()), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Rows, EnterAndEscape,
                         testing::Values(KeyTarget{"tab control", 0, "tabControl"},
                                         KeyTarget{"close button", 0, "closeButton"},
                                         KeyTarget{"Distance page", 0, ""},
                                         KeyTarget{"IFOV and FOV page", 1, ""},
                                         KeyTarget{"Triangular Theorem page", 2, ""},
                                         KeyTarget{"Camera page", 3, ""},
                                         KeyTarget{"About page", 4, ""}),
                         RowName{});

// The two ways to end the window by hand; the flag picks the close button over a close request to
// the window itself.
struct CloseWay {
    std::string name;
    bool byCloseButton;
};

using Cancel = WithRows<MainWindow, CloseWay>;

TEST_P(Cancel, EndsTheModalRun) {
    if (!GetParam().byCloseButton && !driver().windowsGetCloseRequests())
        GTEST_SKIP() << "this platform gives a window no close request but its close button";
    // Starts as false so that a script which never ran counts as a failure.
    bool closedAtOnce = false;
    const int result = driver().runModal(window(), [&] {
        if (GetParam().byCloseButton)
            driver().click(controlNamed(window(), "closeButton"));
        else
            driver().requestClose(window());
        // Has to be read inside the script. The Qt driver closes a window that is still visible
        // when the script ends, so the result alone would be Cancel even if the tested way had
        // done nothing.
        closedAtOnce = !driver().isShown(window().window());
    });
    EXPECT_EQ(result, platform::Dialog::Cancel);
    EXPECT_TRUE(closedAtOnce);
}

INSTANTIATE_TEST_SUITE_P(Rows, Cancel,
                         testing::Values(CloseWay{"close request to the window", false},
                                         CloseWay{"close button clicked", true}),
                         RowName{});

TEST_F(MainWindow, FirstShownCentredOnThePrimaryScreen) {
    platform::Rect shownAt;
    // The place is taken during the modal run, while the window is on the screen.
    driver().runModal(window(), [&] { shownAt = driver().geometry(window().window()); });
    const platform::Rect area = driver().workArea();
    // Offsets are measured from the work area's corner, so an area that does not start at 0,0 is
    // handled too. The division drops a half: a window 401 wide in an area of 1000 starts 299 from
    // the left.
    EXPECT_EQ(shownAt.left - area.left, (area.width - shownAt.width) / 2);
    EXPECT_EQ(shownAt.top - area.top, (area.height - shownAt.height) / 2);
}

} // namespace
} // namespace behaviour
