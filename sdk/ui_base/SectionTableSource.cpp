#include "sdk/ui_base/SectionTableSource.hpp"

#include "platform/uikit/Nib.hpp"
#include "sdk/launch/Constants.hpp"

namespace vorek {

void SectionTableSource::registerCells(platform::TableView& table, const std::vector<std::string>& identifiers) {
    auto bundle = frameworkBundle();
    for (auto& id : identifiers) table.registerNib(platform::Nib::load(id, bundle), id);
}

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
    return s ? s->sectionHeight : 0;
}

void SectionTableSource::didSelectRow(platform::TableView&, platform::IndexPath ip) {
    auto s = section(ip.section);
    if (!s || ip.row < 0 || static_cast<std::size_t>(ip.row) >= s->rowViewModels.size()) return;
    if (onSelectRow) onSelectRow(ip, s->rowViewModels[ip.row]);
}

} // namespace vorek
