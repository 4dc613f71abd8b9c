// Inspect entries of tables and collections: their rows and items as text, and a tap on a view
// inside a row or item selecting it.
#include "platform/inspect/Widgets.hpp"
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/TableView.hpp"

namespace platform::inspect {
namespace {

// Goes by the table's section and row counts, not by what is on screen, and asks for the cell of
// each row, so rows scrolled out of sight are printed too.
void renderTable(TableView& t, Renderer& r, int depth) {
    r.line(depth, "table");
    if (t.tableHeaderView) r.view(depth + 1, *t.tableHeaderView);
    for (int s = 0; s < t.numberOfSections(); ++s) {
        std::string head = "section " + std::to_string(s);
        // A title string wins over a header view. A header view without texts still leaves the
        // bare word, as in section 1 header, so that its presence shows.
        if (auto title = t.headerTitle(s)) head += " header " + inQuotes(*title);
        else if (auto h = t.headerView(s)) {
            std::string texts = Renderer::texts(*h);
            head += " header" + (texts.empty() ? std::string() : " " + texts);
        }
        r.line(depth + 1, head);
        for (int row = 0; row < t.numberOfRows(s); ++row) {
            auto cell = t.cellForRow(IndexPath{s, row});
            std::string texts = Renderer::texts(*cell);
            // A cell without texts keeps its line, so the numbering has no gaps: a selected one
            // reads row 2: (selected).
            r.line(depth + 2, "row " + std::to_string(row) + ":" + (texts.empty() ? "" : " " + texts) +
                                  (cell->isSelected() ? " (selected)" : ""));
        }
    }
    if (t.tableFooterView) r.view(depth + 1, *t.tableFooterView);
}

// Works as `renderTable` does, item by item, but a section line carries just its number.
void renderCollection(CollectionView& c, Renderer& r, int depth) {
    r.line(depth, "collection");
    for (int s = 0; s < c.numberOfSections(); ++s) {
        r.line(depth + 1, "section " + std::to_string(s));
        for (int i = 0; i < c.numberOfItems(s); ++i) {
            auto cell = c.cellForItem(IndexPath{s, i});
            std::string texts = Renderer::texts(*cell);
            r.line(depth + 2, "item " + std::to_string(i) + ":" + (texts.empty() ? "" : " " + texts) +
                                  (cell->isSelected() ? " (selected)" : ""));
        }
    }
}

// The search starts at the superview, so a view is not taken as its own list. A null view gives
// null.
template <class List>
std::shared_ptr<List> enclosing(const std::shared_ptr<View>& v) {
    for (auto p = v ? v->superview() : nullptr; p; p = p->superview()) {
        if (auto list = std::dynamic_pointer_cast<List>(p)) return list;
    }
    return nullptr;
}

// Selects through the nearest table around the cell. False when the cell lies in no table, when
// the table has no index path for it, or when `tapRow` itself refuses. A present index path
// implies a table, so the last line needs no second null test.
bool tapRowOf(const std::shared_ptr<TableViewCell>& cell) {
    auto table = enclosing<TableView>(cell);
    auto ip = table ? table->indexPathForCell(*cell) : std::nullopt;
    return ip && table->tapRow(*ip);
}

// The same path for a collection's item, ending in `tapItem`.
bool tapItemOf(const std::shared_ptr<CollectionViewCell>& cell) {
    auto collection = enclosing<CollectionView>(cell);
    auto ip = collection ? collection->indexPathForCell(*cell) : std::nullopt;
    return ip && collection->tapItem(*ip);
}

} // namespace
} // namespace platform::inspect

using namespace platform;

// The two lists register a rendering and no tap; taps belong to the cells. A cell answers in the
// same way whether it is tapped itself or through a view inside it, so a label's text is enough to
// select its row.
PLATFORM_INSPECT_WIDGET(TableView, {.render = inspect::renderTable})
PLATFORM_INSPECT_WIDGET(CollectionView, {.render = inspect::renderCollection})
PLATFORM_INSPECT_WIDGET(TableViewCell, {
    .tap = inspect::tapRowOf,
    .tapInside = [](const std::shared_ptr<TableViewCell>& cell, const std::shared_ptr<View>&) { return inspect::tapRowOf(cell); },
})
PLATFORM_INSPECT_WIDGET(CollectionViewCell, {
    .tap = inspect::tapItemOf,
    .tapInside = [](const std::shared_ptr<CollectionViewCell>& cell, const std::shared_ptr<View>&) { return inspect::tapItemOf(cell); },
})
