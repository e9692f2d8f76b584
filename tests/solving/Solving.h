#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Each calculator page's solving table, written once: the model's tests run its rows on the
// page's equation, the behaviour cases on the page itself through every binding.
namespace solving {

// What the user does to one box before Calculate, the box counted in the model's order: choose
// an item, or type a text over it.
struct Entry {
    std::size_t box;
    int item = -1;
    std::string typed = {};
};

inline Entry choose(std::size_t box, int item) {
    return {box, item};
}
inline Entry type(std::size_t box, std::string text) {
    return {box, -1, std::move(text)};
}

// The entries, then one Calculate: the box solved for shows `result` and no item.
struct Row {
    const char* name;
    std::vector<Entry> entries;
    std::size_t solvedBox;
    std::string result;
    // The IFOV page's IFOV, which both of its IFOV boxes show; empty on the other pages.
    std::string ifov = {};
};

std::vector<Row> distanceRows();
std::vector<Row> ifovRows();
std::vector<Row> coverageRows();

} // namespace solving
