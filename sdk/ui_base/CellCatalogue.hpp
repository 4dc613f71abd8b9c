#pragma once
// A table's (or collection's) cells, one entry per row view-model class: which cell class shows
// rows of that class, under which reuse identifier, from which nib. One `add<Row, Cell>()` per row
// class gives the identifier, the registration and the unexpected-type path together.
#include "platform/uikit/Object.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {
class TableView;
class CollectionView;
} // namespace platform

namespace vorek {

class CellCatalogue {
public:
    /// Rows of class `Row` (and of its subclasses, unless they have an entry of their own) are
    /// shown by cells of class `Cell`, whose name is the reuse identifier and the nib name.
    template <class Row, class Cell>
    CellCatalogue& add() {
        return add(typeid(Row), [](const RowViewModel& row) { return dynamic_cast<const Row*>(&row) != nullptr; },
                   vorek::cellIdentifier<Cell>(), [] { return std::static_pointer_cast<platform::Object>(std::make_shared<Cell>()); });
    }

    /// The reuse identifier of the cell for `row`; a row class without an entry is a programming
    /// error and stops with "Unexpected view model type: ...".
    std::string cellIdentifier(const RowViewModel& row) const;
    /// The identifier for `row`, or none for a row class without an entry.
    std::optional<std::string> knownIdentifier(const RowViewModel& row) const;

    /// Registers every cell with `table`: from the nib of its name in the library's bundle, or,
    /// without one, from its class.
    void registerCells(platform::TableView& table) const;
    void registerCells(platform::CollectionView& collection) const;

    /// The cells' identifiers, in the order they were added.
    std::vector<std::string> identifiers() const;

private:
    using Matches = std::function<bool(const RowViewModel&)>;
    using Make = std::function<std::shared_ptr<platform::Object>()>;
    struct Entry {
        std::type_index row;
        Matches matches;
        std::string identifier;
        Make make;
    };
    CellCatalogue& add(std::type_index row, Matches matches, std::string identifier, Make make);
    std::vector<Entry> entries_;
};

} // namespace vorek
