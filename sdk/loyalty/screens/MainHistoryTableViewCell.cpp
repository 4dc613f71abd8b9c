/*
 * Shows two history tabs over an inner table, all within one row of an outer table. The
 * constructor builds the views, awakeFromNib wires the taps and makes the cell the inner table's
 * source and delegate, and each setup stores the row's view model and redraws from it. The inner
 * table reads rows and mode straight from that shared view model. A tab press goes the other way:
 * it repaints the tabs and publishes the tag, while new rows wait for the next setup.
 */
#include "sdk/loyalty/screens/MainHistoryTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/loyalty/screens/PointsTableViewCell.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCell.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

PLATFORM_REGISTER_CLASS(vorek::MainHistoryTableViewCell)

namespace vorek {

// Defined here because it needs the cell class, whose header already includes the view model's
// header.
std::string MainHistoryTableViewCellViewModel::cellIdentifier() const {
    return vorek::cellIdentifier<MainHistoryTableViewCell>();
}

namespace {
platform::Color historyTabOrange() { return platform::Color::fromComponents(1.0, 0.40964058, 0.0, 1.0); }
} // namespace

// The numbers fit a 375-wide cell: a bar of 343 leaves 16 on either side and holds 5 + 164 + 5 +
// 164 + 5. The inner table starts at 61, which is the bar's 8 + 45 and a gap of 8, with height 0
// until it has rows.
MainHistoryTableViewCell::MainHistoryTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 120));
    selectionStyle = platform::CellSelectionStyle::none;
    auto bar = std::make_shared<platform::View>(platform::Rect(16, 8, 343, 45));
    auto points = std::make_shared<platform::Button>(platform::Rect(5, 5, 164, 35));
    points->tag = 1;
    points->accessibilityIdentifier = "history-points-tab";
    auto vouchers = std::make_shared<platform::Button>(platform::Rect(174, 5, 164, 35));
    vouchers->tag = 2;
    vouchers->accessibilityIdentifier = "history-vouchers-tab";
    bar->addSubview(points);
    bar->addSubview(vouchers);
    auto table = std::make_shared<IntrinsicTableView>(platform::Rect(0, 61, 375, 0), platform::TableViewStyle::plain);
    contentView()->addSubview(bar);
    contentView()->addSubview(table);
    // The members are weak: the content view's tree keeps these views alive, so the other methods
    // lock each one and check it.
    buttonsBaseView = bar;
    pointsHistoryTabButton = points;
    vouchersHistoryTabButton = vouchers;
    historyTableView = table;
}

void MainHistoryTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    // Needs a shared owner of the cell, which does not exist yet while the constructor runs.
    auto self = sharedAs<MainHistoryTableViewCell>();
    for (const auto& tab : {pointsHistoryTabButton.lock(), vouchersHistoryTabButton.lock()})
        if (tab) tab->addTarget(self, &MainHistoryTableViewCell::selectTabAction, platform::ControlEvent::touchUpInside);
    auto table = historyTableView.lock();
    if (!table) return;
    SectionTableSource::registerCells(*table, {vorek::cellIdentifier<PointsTableViewCell>(),
                                               vorek::cellIdentifier<VouchersTableViewCell>()});
    table->setDelegate(std::static_pointer_cast<platform::TableViewDelegate>(self));
    table->setDataSource(std::static_pointer_cast<platform::TableViewDataSource>(self));
    table->rowHeight = platform::TableView::automaticDimension;
    table->estimatedRowHeight = 70;
}

void MainHistoryTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<MainHistoryTableViewCellViewModel>(row);
    // A row of another type leaves the cell with its earlier view model and look.
    if (!model) return;
    viewModel = model;
    initBinding();
    setupView();
}

void MainHistoryTableViewCell::setupView() {
    auto points = pointsHistoryTabButton.lock();
    auto vouchers = vouchersHistoryTabButton.lock();
    if (points) points->adjustsImageWhenHighlighted = false;
    if (vouchers) vouchers->adjustsImageWhenHighlighted = false;
    if (points) points->setTitle(" " + Localized::getString("points_history"));
    if (vouchers) vouchers->setTitle(" " + Localized::getString("vouchers_history"));
    if (auto bar = buttonsBaseView.lock()) bar->layer()->cornerRadius = 22.5;
    for (const auto& tab : {vouchers, points}) {
        if (!tab) continue;
        tab->layer()->cornerRadius = 17.5;
    }
    for (const auto& tab : {points, vouchers}) {
        if (!tab) continue;
        tab->setTitleColor(platform::Color::white(), platform::ControlState::selected);
        tab->setTitleColor(historyTabOrange(), platform::ControlState::normal);
    }
    // The mode decides the active tab, not the last press, so a set-up after a tap goes back to
    // the old tab unless `update` changed the mode.
    if (points && vouchers && viewModel) {
        const bool pointsActive = viewModel->historyMode == HistoryMode::pointsHistory;
        auto& active = pointsActive ? *points : *vouchers;
        auto& passive = pointsActive ? *vouchers : *points;
        active.setSelected(true);
        passive.setSelected(false);
        active.setBackgroundColor(historyTabOrange());
        active.tintColor = platform::Color::white();
        passive.setBackgroundColor(platform::Color::clear());
        passive.tintColor = historyTabOrange();
    }
    if (auto table = historyTableView.lock()) table->reloadData();
}

void MainHistoryTableViewCell::selectTabAction(const std::shared_ptr<platform::Object>& sender) {
    auto button = std::dynamic_pointer_cast<platform::View>(sender);
    // A sender that is not a view counts as tag 0, which selects the vouchers tab and is published
    // as 0.
    const int tag = button ? button->tag : 0;
    auto points = pointsHistoryTabButton.lock();
    auto vouchers = vouchersHistoryTabButton.lock();
    if (points && vouchers) {
        auto& selected = tag == 1 ? *points : *vouchers;
        auto& other = tag == 1 ? *vouchers : *points;
        selected.setSelected(true);
        other.setSelected(false);
        selected.setBackgroundColor(historyTabOrange());
        other.setBackgroundColor(platform::Color::clear());
    }
    if (viewModel) viewModel->selectedTabTag.setValue(tag);
}

int MainHistoryTableViewCell::numberOfRows(platform::TableView&, int) {
    return viewModel ? static_cast<int>(viewModel->historyItems.size()) : 0;
}

std::shared_ptr<platform::TableViewCell> MainHistoryTableViewCell::cellForRow(platform::TableView& table,
                                                                              platform::IndexPath indexPath) {
    // No check is needed here: without a view model numberOfRows gives 0, so the table has no row
    // to ask for.
    const bool points = viewModel->historyMode == HistoryMode::pointsHistory;
    auto cell = table.dequeueReusableCell(points ? vorek::cellIdentifier<PointsTableViewCell>()
                                                 : vorek::cellIdentifier<VouchersTableViewCell>(),
                                          indexPath);
    if (auto configurable = std::dynamic_pointer_cast<CellConfigurable>(cell))
        configurable->setup(viewModel->historyItems.at(indexPath.row));
    return cell;
}

void MainHistoryTableViewCell::didSelectRow(platform::TableView& table, platform::IndexPath indexPath) {
    table.deselectRow(indexPath, false);
}

double MainHistoryTableViewCell::preferredHeight() {
    auto table = historyTableView.lock();
    // The inner table's top plus its content: inner rows of 210 in total make a cell of 271.
    return 61 + (table ? table->intrinsicContentSize().height : 0);
}

} // namespace vorek
