#pragma once
// The shared way a table screen serves its table from sections of row view models: rows and
// sections counted from the current sections, each cell dequeued under the identifier the
// screen's builder names and set up with its row, header views only for enabled sections and
// header heights always. A screen (the table's data source and delegate) passes its table calls on
// to one of these, or serves them the same way itself.
#include "platform/uikit/TableView.hpp"
#include "sdk/ui_base/CellCatalogue.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace vorek {

/// What a screen's table builder provides to its table: the cells of its rows (its catalogue),
/// the header and footer views and the heights. The table source asks the builder; a screen does
/// not answer its table's questions by hand.
class TableBuilder {
public:
    virtual ~TableBuilder() = default;
    /// Builds the sections anew from the screen's data: new row view models with their callbacks
    /// set, grouped into sections, stored in the screen's view model (sections are rebuilt, never
    /// patched). Builders override it; the default builds nothing.
    virtual void buildViewModels() {}
    /// The cells of the rows this builder makes.
    const CellCatalogue& cellCatalogue() const { return catalogue_; }
    /// The reuse identifier of the cell for `viewModel`; a row class the builder does not make is
    /// a programming error (`unexpectedViewModel`).
    virtual std::string cellIdentifier(const std::shared_ptr<RowViewModel>& viewModel) {
        return catalogue_.cellIdentifier(*viewModel);
    }
    /// The header view for a section, by its type; null for no view.
    virtual std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& viewModel) {
        (void)viewModel;
        return nullptr;
    }
    /// The header height of a section: its `sectionHeight`, whether or not the header shows.
    virtual double heightForHeader(const SectionViewModel& section) { return section.sectionHeight; }
    /// The footer view of a section; none by default.
    virtual std::shared_ptr<platform::View> footerView(const std::shared_ptr<SectionViewModel>& section) {
        (void)section;
        return nullptr;
    }
    virtual double heightForFooter(const SectionViewModel& section) {
        (void)section;
        return 0;
    }
    /// The height of a row; the cell's own height by default.
    virtual double heightForRow(const SectionViewModel& section, const RowViewModel& row) {
        (void)section;
        (void)row;
        return platform::TableView::automaticDimension;
    }

protected:
    /// Builders fill their catalogue in their constructor: `catalogue_.add<Row, Cell>()`.
    CellCatalogue catalogue_;
};

class SectionTableSource : public platform::TableViewDataSource,
                           public platform::TableViewDelegate,
                           public std::enable_shared_from_this<SectionTableSource> {
public:
    using Sections = std::vector<std::shared_ptr<SectionViewModel>>;
    SectionTableSource(std::weak_ptr<TableBuilder> builder, std::function<Sections()> sections)
        : builder_(std::move(builder)), sections_(std::move(sections)) {}

    /// Registers, for each identifier, the nib of that name in the library's bundle.
    static void registerCells(platform::TableView& table, const std::vector<std::string>& identifiers);
    /// Registers the builder's cells with `table` and makes this source its data source and delegate.
    void attach(platform::TableView& table);

    int numberOfSections(platform::TableView&) override;
    int numberOfRows(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView&, int section) override;
    double heightForHeader(platform::TableView&, int section) override;
    std::shared_ptr<platform::View> viewForFooter(platform::TableView&, int section) override;
    double heightForFooter(platform::TableView&, int section) override;
    double heightForRow(platform::TableView&, platform::IndexPath indexPath) override;
    void didSelectRow(platform::TableView&, platform::IndexPath indexPath) override;

    /// Called with the selected row's view model.
    std::function<void(platform::IndexPath, const std::shared_ptr<RowViewModel>&)> onSelectRow;

private:
    std::shared_ptr<SectionViewModel> section(int index);
    std::weak_ptr<TableBuilder> builder_;
    std::function<Sections()> sections_;
};

} // namespace vorek
