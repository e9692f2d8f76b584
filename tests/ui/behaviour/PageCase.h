#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "DialogControls.h"
#include "Driver.h"
#include "WindowThreadDialog.h"

namespace behaviour {

// One page shown in a window of its own, its controls found by their template names.
template <class Page> class PageCase : public testing::Test {
protected:
    void SetUp() override {
        driver().clearMessages();
        driver().recordContext({});
        ASSERT_TRUE(driver().show(page()));
    }

    Page& page() { return *m_page; }
    platform::Control control(std::string_view name) { return controlNamed(page(), name); }
    platform::ComboBox box(std::string_view name) { return platform::ComboBox(control(name)); }
    std::string focusedName() { return nameOf(page(), driver().focused()); }

    std::vector<BoxState> states(std::initializer_list<const char*> names) {
        std::vector<BoxState> boxes;
        for (const char* name : names)
            boxes.push_back(stateOf(box(name)));
        return boxes;
    }

    // A short script of box entries: "box#2" chooses item 2 of the box named box, and
    // "box=text" types the text over it.
    void enter(const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            const std::size_t split = entry.find_first_of("#=");
            ASSERT_NE(split, std::string::npos) << "bad entry " << entry;
            const platform::ComboBox entered = box(entry.substr(0, split));
            if (entry[split] == '#')
                driver().chooseItem(entered, std::stoi(entry.substr(split + 1)));
            else
                driver().typeOver(entered, entry.substr(split + 1));
        }
    }

    std::vector<std::string> messageTexts() { return textsOf(driver().messages()); }

private:
    WindowThreadDialog<Page> m_page;
};

} // namespace behaviour
