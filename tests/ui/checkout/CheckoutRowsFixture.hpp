#pragma once
// A plain screen whose table shows the checkout's input rows, one section per row, with the cells
// made from their nibs as the checkout's table makes them; tests act on the cells through inspect
// and the text fields' own edits (type, replace a range, delete).
#include "../UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <memory>
#include <vector>

namespace checkoutrows {

class RowsBuilder : public vorek::TableBuilder {
public:
    RowsBuilder();
};

class RowsScreen : public vorek::BaseViewController {
public:
    using Sections = std::vector<std::shared_ptr<vorek::SectionViewModel>>;
    vorek::Observable<Sections> sections{Sections{}};
    std::shared_ptr<RowsBuilder> builder = std::make_shared<RowsBuilder>();
    std::shared_ptr<vorek::SectionTableSource> source;
    std::shared_ptr<platform::TableView> table;

    void viewDidLoad() override;
};

class CheckoutRowsTest : public UiFixture {
protected:
    void SetUp() override;
    /// Shows each row in a section of its own and lets the table load.
    void show(std::vector<std::shared_ptr<vorek::RowViewModel>> rows);
    /// The cell showing row `section`.
    template <class Cell>
    std::shared_ptr<Cell> cell(int section = 0) {
        return std::dynamic_pointer_cast<Cell>(screen->table->cellForRow(platform::IndexPath{section, 0}));
    }
    static std::shared_ptr<platform::TextField> field(const std::string& identifier) {
        return platform::inspect::findOf<platform::TextField>(identifier);
    }
    /// The rendering of the rows' table only (from the "table" line on).
    static std::string tableRendering();

    std::shared_ptr<RowsScreen> screen;
};

} // namespace checkoutrows
