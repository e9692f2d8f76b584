#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageCase.h"
#include "pages/CameraPage.h"
#include "pages/CoveragePage.h"
#include "pages/DistancePage.h"
#include "pages/IfovPage.h"

// Every page's Tab order, through each binding: its enabled tab stops in the template's order,
// from the control the page focuses first, round and back again.
namespace behaviour {
namespace {

using Strings = std::vector<std::string>;

template <class Page> class TabOrder : public PageCase<Page> {
protected:
    Strings tabStops() {
        Strings stops;
        for (const platform::ControlTemplate& each : this->page().dialogTemplate().controls) {
            if (platform::has(each.styles, platform::style::tabStop) &&
                !platform::has(each.styles, platform::style::disabled))
                stops.emplace_back(each.name);
        }
        return stops;
    }

    // Where the focus goes from its place at each press of the key, that place first.
    Strings walk(Key key, std::size_t presses) {
        Strings visited;
        for (std::size_t i = 0; i < presses; ++i) {
            visited.push_back(this->focusedName());
            driver().pressKey(driver().focused(), key);
        }
        visited.push_back(this->focusedName());
        return visited;
    }
};

struct TabOrderPageName {
    template <class Page> static std::string GetName(int index) {
        return Strings{"Distance", "Ifov", "Coverage", "Camera"}.at(
            static_cast<std::size_t>(index));
    }
};

using TabOrderPages =
    testing::Types<pages::DistancePage, pages::IfovPage, pages::CoveragePage, pages::CameraPage>;
TYPED_TEST_SUITE(TabOrder, TabOrderPages, TabOrderPageName);

TYPED_TEST(TabOrder, FollowsTheTemplateBothWays) {
    const Strings stops = this->tabStops();
    ASSERT_FALSE(stops.empty());
    Strings cycle = stops;
    cycle.push_back(stops.front());
    EXPECT_EQ(this->walk(Key::Tab, stops.size()), cycle);
    EXPECT_EQ(this->walk(Key::Backtab, stops.size()), Strings(cycle.rbegin(), cycle.rend()));
}

} // namespace
} // namespace behaviour
