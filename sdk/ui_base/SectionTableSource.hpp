#pragma once
// The shared way a table screen serves its table from sections of row view models: rows and
// sections counted from the current sections, each cell dequeued under the identifier the
// screen's builder names and set up with its row, header views only for enabled sections and
// header heights always. A screen (the table's data source and delegate) passes its table calls on
// to one of these, or serves them the same way itself.
#include "platform/uikit/TableView.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace vorek {

/// What a screen's table builder provides to its table.
class TableBuilder {
public:
    virtual ~TableBuilder() = default;
    /// The reuse identifier of the cell for `viewModel`; a row class the builder does not make is
    /// a programming error (`unexpectedViewModel`).
    virtual std::string cellIdentifier(const std::shared_ptr<RowViewModel>& viewModel) = 0;
    /// The header view for a section, by its type; null for no view.
    virtual std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& viewModel) {
        (void)viewModel;
        return nullptr;
    }
};

class SectionTableSource : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    using Sections = std::vector<std::shared_ptr<SectionViewModel>>;
    SectionTableSource(std::weak_ptr<TableBuilder> builder, std::function<Sections()> sections)
        : builder_(std::move(builder)), sections_(std::move(sections)) {}

    /// Registers, for each identifier, the nib of that name in the library's bundle.
    static void registerCells(platform::TableView& table, const std::vector<std::string>& identifiers);

    int numberOfSections(platform::TableView&) override;
    int numberOfRows(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView&, int section) override;
    double heightForHeader(platform::TableView&, int section) override;
    void didSelectRow(platform::TableView&, platform::IndexPath indexPath) override;

    /// Called with the selected row's view model.
    std::function<void(platform::IndexPath, const std::shared_ptr<RowViewModel>&)> onSelectRow;

private:
    std::shared_ptr<SectionViewModel> section(int index);
    std::weak_ptr<TableBuilder> builder_;
    std::function<Sections()> sections_;
};

} // namespace vorek
