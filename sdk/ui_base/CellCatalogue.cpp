/*
 * Looks up the cell identifier for a row by the row's run-time class and registers the cells with
 * a table or collection. Both work from the same ordered entry list, so the entries should be
 * added before registering: a cell added later isn't registered until the next call.
 */
#include "sdk/ui_base/CellCatalogue.hpp"

#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/Nib.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

#include <typeinfo>

namespace vorek {

CellCatalogue& CellCatalogue::add(std::type_index row, Matches matches, std::string identifier, Make make) {
    // Adding a class again replaces its entry in place, so it keeps its position in the search
    // order and in `identifiers()`.
    for (auto& entry : entries_) {
        if (entry.row == row) {
            entry = Entry{row, std::move(matches), std::move(identifier), std::move(make)};
            return *this;
        }
    }
    entries_.push_back(Entry{row, std::move(matches), std::move(identifier), std::move(make)});
    return *this;
}

// The exact class is tried before the subclass test. With entries for a base and then its
// subclass, a subclass row also matches the base entry, yet gets its own. A subclass without an
// entry takes the first added entry that matches.
std::optional<std::string> CellCatalogue::knownIdentifier(const RowViewModel& row) const {
    const std::type_index type(typeid(row));
    for (auto& entry : entries_) {
        if (entry.row == type) return entry.identifier;
    }
    for (auto& entry : entries_) {
        if (entry.matches(row)) return entry.identifier;
    }
    return std::nullopt;
}

std::string CellCatalogue::cellIdentifier(const RowViewModel& row) const {
    if (auto identifier = knownIdentifier(row)) return *identifier;
    unexpectedViewModel(row);
}

void CellCatalogue::registerCells(platform::TableView& table) const {
    auto bundle = frameworkBundle();
    for (auto& entry : entries_) {
        if (auto nib = platform::Nib::load(entry.identifier, bundle)) {
            table.registerNib(nib, entry.identifier);
            continue;
        }
        // The closure copies the maker, so it doesn't depend on the catalogue staying alive. The
        // cast gives null if the cell isn't a table cell.
        table.registerCell([make = entry.make] { return std::dynamic_pointer_cast<platform::TableViewCell>(make()); },
                           entry.identifier);
    }
}

void CellCatalogue::registerCells(platform::CollectionView& collection) const {
    auto bundle = frameworkBundle();
    for (auto& entry : entries_) {
        if (auto nib = platform::Nib::load(entry.identifier, bundle)) {
            collection.registerNib(nib, entry.identifier);
            continue;
        }
        collection.registerCell(
            [make = entry.make] { return std::dynamic_pointer_cast<platform::CollectionViewCell>(make()); },
            entry.identifier);
    }
}

std::vector<std::string> CellCatalogue::identifiers() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (auto& entry : entries_) out.push_back(entry.identifier);
    return out;
}

} // namespace vorek
