/*
 * Puts checkout rows on a screen so tests can act on real cells. The builder's catalogue pairs
 * each row view model type with its cell type, and a section source uses it to fill the screen's
 * table from an observable list of sections. Setting that list triggers a reload, so show() only
 * swaps the value and runs a turn. SetUp has to present the screen first, because the table, its
 * source and the observer are made when the view loads.
 */
#include "CheckoutRowsFixture.hpp"

#include "sdk/checkout/cells/AVLFieldsCell.hpp"
#include "sdk/checkout/cells/CreditCardTableViewCell.hpp"
#include "sdk/checkout/cells/InstallmentsTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentMethodTableViewCell.hpp"
#include "sdk/checkout/cells/PointsToRedeemTableViewCell.hpp"
#include "sdk/checkout/cells/valUInstallmentsTableViewCell.hpp"

namespace checkoutrows {

RowsBuilder::RowsBuilder() {
    catalogue_.add<vorek::CreditCardTableCellViewModel, vorek::CreditCardTableViewCell>()
        .add<vorek::PointsToRedeemCellViewModel, vorek::PointsToRedeemTableViewCell>()
        .add<vorek::AVLFieldsCellViewModel, vorek::AVLFieldsCell>()
        .add<vorek::InstallmentsCellViewModel, vorek::InstallmentsTableViewCell>()
        .add<vorek::valUInstallmentsCellViewModel, vorek::valUInstallmentsTableViewCell>()
        .add<vorek::PaymentMethodCellViewModel, vorek::PaymentMethodTableViewCell>();
}

void RowsScreen::viewDidLoad() {
    vorek::BaseViewController::viewDidLoad();
    title = "Rows";
    table = std::make_shared<platform::TableView>(platform::Rect(0, 0, 375, 800), platform::TableViewStyle::plain);
    view()->addSubview(table);
    // The lambda reads the sections when it is asked, not now, so a reload picks up whatever value
    // was set last.
    source = std::make_shared<vorek::SectionTableSource>(builder, [this] { return sections.value(); });
    source->attach(*table);
    // The observer is stored inside the screen's own observable. Holding the screen strongly there
    // would form a cycle and keep it alive after the test.
    std::weak_ptr<RowsScreen> weak = sharedAs<RowsScreen>();
    sections.addObserver([weak](const Sections&) {
        if (auto s = weak.lock()) s->table->reloadData();
    });
}

void CheckoutRowsTest::SetUp() {
    UiFixture::SetUp();
    screen = std::make_shared<RowsScreen>();
    root->present(screen, false);
    settle();
}

void CheckoutRowsTest::show(std::vector<std::shared_ptr<vorek::RowViewModel>> rows) {
    RowsScreen::Sections sections;
    for (auto& row : rows) sections.push_back(vorek::makeSection({.rowViewModels = {row}, .sectionModel = std::nullopt, .sectionType = std::nullopt,
                                                  .themeStyle = nullptr, .dimmed = std::nullopt}));
    screen->sections.setValue(sections);
    turn();
}

std::string CheckoutRowsTest::tableRendering() {
    auto all = platform::inspect::render();
    auto at = all.find("  table\n");
    // Without a table the whole rendering is returned, so a failed comparison still shows what was
    // on screen.
    return at == std::string::npos ? all : all.substr(at);
}

} // namespace checkoutrows
