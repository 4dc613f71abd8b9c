#pragma once
// A plain screen whose table shows address rows, one section per row, with the cells made from
// their nibs. Its table source does what the address screens do around each set-up: the
// saved-address card learns its row number, the map row's map is set up after the row.
#include "../UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <memory>
#include <vector>

namespace addressrows {

/// A row of no address kind: cells must ignore it.
class OtherRow : public vorek::RowViewModel {
public:
    std::string cellIdentifier() const override { return "OtherRow"; }
};

class RowsBuilder : public vorek::TableBuilder {
public:
    RowsBuilder();
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<vorek::SectionViewModel>& section) override;
    /// The last header view made for an add-address section.
    std::shared_ptr<platform::View> lastHeader;
    std::function<void()> didSelectHeader;
};

class RowsSource : public vorek::SectionTableSource {
public:
    using SectionTableSource::SectionTableSource;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
};

class RowsScreen : public vorek::BaseViewController {
public:
    using Sections = std::vector<std::shared_ptr<vorek::SectionViewModel>>;
    vorek::Observable<Sections> sections{Sections{}};
    std::shared_ptr<RowsBuilder> builder = std::make_shared<RowsBuilder>();
    std::shared_ptr<RowsSource> source;
    std::shared_ptr<platform::TableView> table;

    void viewDidLoad() override;
};

class AddressRowsTest : public UiFixture {
protected:
    void SetUp() override;
    /// Shows the rows in one section and lets the table load.
    void show(std::vector<std::shared_ptr<vorek::RowViewModel>> rows);
    /// Shows the given sections and lets the table load.
    void showSections(RowsScreen::Sections sections);
    /// The cell showing `row` of the first section.
    template <class Cell>
    std::shared_ptr<Cell> cell(int row = 0) {
        return std::dynamic_pointer_cast<Cell>(screen->table->cellForRow(platform::IndexPath{0, row}));
    }
    /// A fresh cell from its nib, outside any table.
    template <class Cell>
    static std::shared_ptr<Cell> fromNib() {
        return std::dynamic_pointer_cast<Cell>(nibObject(platform::className<Cell>()));
    }
    static std::shared_ptr<platform::Object> nibObject(const std::string& name);
    /// The rendering of the rows' table only (from the "table" line on).
    static std::string tableRendering();
    /// Ends editing on the whole screen, as a screen does before it reads its rows.
    void endEditing() { screen->view()->endEditing(true); }

    std::shared_ptr<RowsScreen> screen;
};

} // namespace addressrows
