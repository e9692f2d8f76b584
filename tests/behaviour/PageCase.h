#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DialogControls.h"
#include "Driver.h"
#include "WindowThreadDialog.h"
#include "tests/solving/Solving.h"

namespace behaviour {

// A row of a page's refusals: what is entered, and the box that "Please enter a number." then
// names.
struct RefusalRow {
    std::string name;
    std::vector<std::string> entries;
    std::string refusedBox;
};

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

    // A short script of entries: "box#2" chooses item 2 of the box named box, and
    // "name=text" types the text over the box or field named name.
    void enter(const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            const std::size_t split = entry.find_first_of("#=");
            ASSERT_NE(split, std::string::npos) << "bad entry " << entry;
            const std::string name = entry.substr(0, split);
            if (entry[split] == '#')
                driver().chooseItem(box(name), std::stoi(entry.substr(split + 1)));
            else
                driver().typeOver(control(name), entry.substr(split + 1));
        }
    }

    // A solving table's entries, its boxes named in the model's order.
    void enter(const std::vector<solving::Entry>& entries, std::span<const char* const> boxNames) {
        for (const solving::Entry& entry : entries) {
            const platform::ComboBox target = box(boxNames[entry.box]);
            if (entry.item >= 0)
                driver().chooseItem(target, entry.item);
            else
                driver().typeOver(target, entry.typed);
        }
    }

    std::vector<std::string> messageTexts() { return textsOf(driver().messages()); }

    // The last message refused the named box or field for holding no number, and the control
    // has the focus with its whole text selected.
    void expectRefused(const std::string& name) {
        const std::vector<Message> messages = driver().messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().text, "Please enter a number.");
        EXPECT_EQ(messages.back().caption, VELKCALC_TEST_PROGRAM);
        EXPECT_EQ(messages.back().icon, MessageIcon::Warning);
        EXPECT_EQ(focusedName(), name);
        EXPECT_EQ(driver().selectedText(control(name)), control(name).text());
    }

private:
    WindowThreadDialog<Page> m_page;
};

} // namespace behaviour
