#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

// "row N" for a row of a table of cases, counted from 0, so that a failure inside a loop over the table
// names the row it failed on (SCOPED_TRACE(RowName(cases, c))).
template <class Table, class Row>
std::string RowName(const Table& table, const Row& row) {
    std::size_t index = 0;
    for (const auto& each : table) {
        if (&each == &row) break;
        ++index;
    }
    return "row " + std::to_string(index);
}

} // namespace testsupport
