/*
 * Answers a table view's questions from a list of sections and a builder. The list comes from a
 * callback that is asked again on nearly every table call, so nothing is cached and a rebuilt list
 * shows up at the next question. The builder is held weakly and locked per call. It supplies cell
 * identifiers, header and footer views and heights, while the row itself is handed to the cell.
 * Every index is checked against the current list, so a question about a section or row that has
 * gone gets an empty answer.
 */
#include "sdk/ui_base/SectionTableSource.hpp"

#include "platform/uikit/Nib.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

namespace vorek {

void SectionTableSource::registerCells(platform::TableView& table, const std::vector<std::string>& identifiers) {
    auto bundle = frameworkBundle();
    for (auto& id : identifiers) table.registerNib(platform::Nib::load(id, bundle), id);
}

// The object must already be owned by a shared_ptr, since shared_from_this throws otherwise. Cells
// are registered before the table gets its source, so no cell is requested under an identifier the
// table has yet to learn. With the builder gone, registration is skipped and cellForRow later
// answers null.
void SectionTableSource::attach(platform::TableView& table) {
    if (auto builder = builder_.lock()) builder->cellCatalogue().registerCells(table);
    table.setDataSource(std::static_pointer_cast<platform::TableViewDataSource>(shared_from_this()));
    table.setDelegate(std::static_pointer_cast<platform::TableViewDelegate>(shared_from_this()));
}

// With two sections, index 2 or -1 gives null. The returned pointer shares ownership, so the
// section outlives the local copy of the list.
std::shared_ptr<SectionViewModel> SectionTableSource::section(int index) {
    auto all = sections_ ? sections_() : Sections{};
    return index >= 0 && static_cast<std::size_t>(index) < all.size() ? all[index] : nullptr;
}

int SectionTableSource::numberOfSections(platform::TableView&) {
    return sections_ ? static_cast<int>(sections_().size()) : 0;
}

int SectionTableSource::numberOfRows(platform::TableView&, int index) {
    auto s = section(index);
    return s ? static_cast<int>(s->rowViewModels.size()) : 0;
}

std::shared_ptr<platform::TableViewCell> SectionTableSource::cellForRow(platform::TableView& table, platform::IndexPath ip) {
    auto s = section(ip.section);
    auto builder = builder_.lock();
    if (!s || !builder || ip.row < 0 || static_cast<std::size_t>(ip.row) >= s->rowViewModels.size()) return nullptr;
    auto row = s->rowViewModels[ip.row];
    // The builder's default cellIdentifier dereferences the row, so a null entry has to stop here.
    if (!row) return nullptr;
    auto cell = table.dequeueReusableCell(builder->cellIdentifier(row), ip);
    if (!cell) return nullptr;
    if (auto configurable = std::dynamic_pointer_cast<CellConfigurable>(cell)) configurable->setup(row);
    cell->layoutIfNeeded();
    return cell;
}

std::shared_ptr<platform::View> SectionTableSource::viewForHeader(platform::TableView&, int index) {
    auto s = section(index);
    auto builder = builder_.lock();
    if (!s || !s->isEnable || !builder) return nullptr;
    return builder->sectionView(s);
}

double SectionTableSource::heightForHeader(platform::TableView&, int index) {
    auto s = section(index);
    if (!s) return 0;
    auto builder = builder_.lock();
    // Without a builder the section's own height is used, the same value the builder's default
    // gives. isEnable is not consulted.
    return builder ? builder->heightForHeader(*s) : s->sectionHeight;
}

std::shared_ptr<platform::View> SectionTableSource::viewForFooter(platform::TableView&, int index) {
    auto s = section(index);
    auto builder = builder_.lock();
    return s && builder ? builder->footerView(s) : nullptr;
}

double SectionTableSource::heightForFooter(platform::TableView&, int index) {
    auto s = section(index);
    auto builder = builder_.lock();
    return s && builder ? builder->heightForFooter(*s) : 0;
}

double SectionTableSource::heightForRow(platform::TableView&, platform::IndexPath ip) {
    auto s = section(ip.section);
    auto builder = builder_.lock();
    if (!s || !builder || ip.row < 0 || static_cast<std::size_t>(ip.row) >= s->rowViewModels.size() ||
        !s->rowViewModels[ip.row])
        return platform::TableView::automaticDimension;
    return builder->heightForRow(*s, *s->rowViewModels[ip.row]);
}

void SectionTableSource::didSelectRow(platform::TableView&, platform::IndexPath ip) {
    auto s = section(ip.section);
    // Only the position is checked, so the callback can receive a null row.
    if (!s || ip.row < 0 || static_cast<std::size_t>(ip.row) >= s->rowViewModels.size()) return;
    if (onSelectRow) onSelectRow(ip, s->rowViewModels[ip.row]);
}

} // namespace vorek
