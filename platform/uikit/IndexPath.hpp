#pragma once
// The place of a row (or item) in a table or collection: a section and a row within it.
#include <compare>

namespace platform {

struct IndexPath {
    int section = 0;
    int row = 0;
    /// The collection's name for the row.
    int item() const { return row; }
    bool operator==(const IndexPath&) const = default;
    auto operator<=>(const IndexPath&) const = default;
};

} // namespace platform
