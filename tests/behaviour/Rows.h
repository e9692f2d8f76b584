#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace behaviour {

// Names a table's row after its `name` member, in the characters a test name may hold.
struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};

// A fixture run once for every row of a table.
template <class Fixture, class Row>
class WithRows : public Fixture, public testing::WithParamInterface<Row> {};

} // namespace behaviour
