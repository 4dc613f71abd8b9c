/*
 * Shows the customer's balances and a table that switches between two histories, all read from one
 * lazily made view model. loadView builds the views and wires the buttons; viewDidLoad starts the
 * first requests, draws what the model holds by then, attaches the table source and subscribes to
 * later changes. From there the data runs in a loop: a loaded page changes a list in the model, an
 * observer reloads the table, the table source reads the list, and rows near the end of what is
 * loaded ask the model for the next page. A tab press changes the model's mode, which reloads the
 * same table from the other list.
 */
#include "sdk/loyalty/screens/MyPointsNewViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/screens/CreateVoucherViewController.hpp"
#include "sdk/loyalty/screens/PointsTableViewCell.hpp"
#include "sdk/loyalty/screens/PointsTableViewCellViewModel.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCell.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCellViewModel.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::MyPointsNewViewController)

namespace vorek {
namespace {

/// The history tabs' orange, the same in every theme.
platform::Color tabOrange() { return platform::Color::fromComponents(1.0, 0.40964058, 0.0, 1.0); }

// loadView puts these tags on the buttons and selectTabAction tells the tabs apart by them, so the
// two must agree.
constexpr int kPointsTabTag = 1;
constexpr int kVouchersTabTag = 2;

// Read from the configuration at each call; a configuration without a currency gives the fallback
// code.
std::string currencyCode() { return VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp); }

/// A balance as a whole number, halves to even; 0 when absent or out of range.
std::string wholePoints(std::optional<double> balance) {
    // Two cases end in 0: no balance at all, and a balance that toInt cannot turn into an integer.
    return std::to_string(balance ? toInt(*balance).value_or(0) : 0);
}

} // namespace

/// The history table: one section as long as the server's total of the shown history, a cell
/// per row from what is loaded, and the next page asked for as unloaded rows come near.
class MyPointsNewViewController::TableSource : public platform::TableViewDataSource,
                                               public platform::TableViewDelegate,
                                               public platform::TableViewDataSourcePrefetching {
public:
    // The screen owns this source, so a strong pointer back would keep both alive for good. Each
    // callback that needs the screen locks it and copes with its being gone.
    explicit TableSource(std::weak_ptr<MyPointsNewViewController> screen) : screen_(std::move(screen)) {}

    // While pages are still to come the count is the server's total, not the number loaded: with a
    // total of 45 and 20 entries loaded the table has 45 rows, 25 of them placeholders. If an
    // empty page then ends the history, the count falls to 20.
    int numberOfRows(platform::TableView&, int) override {
        auto screen = screen_.lock();
        if (!screen) return 0;
        auto model = screen->viewModel();
        const bool points = model->historyMode.value() == HistoryMode::pointsHistory;
        // A history whose pages ran out before its total shows what it has, with no rows left
        // waiting for entries that will not come.
        if (points ? model->pointsPagingEnded() : model->vouchersPagingEnded())
            return static_cast<int>(points ? model->customerPointsHistory.value().size()
                                           : model->customerVouchersHistory.value().size());
        auto total = points ? model->pointsHistoryElementsCount : model->vouchersHistoryElementsCount;
        // Before a page has reported a total there are 0 rows, and so nothing to prefetch; that is
        // why viewDidLoad asks for the first page of each history itself. A negative total also
        // gives 0.
        return static_cast<int>(std::max<std::int64_t>(0, total.value_or(0)));
    }

    // Builds a fresh row model at each call from the list of the shown history. A row past the
    // loaded entries gets a model with no entry, for example row 20 when 20 are loaded, and
    // becomes a real row at the reload after its page arrives.
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override {
        auto screen = screen_.lock();
        if (!screen) return nullptr;
        auto model = screen->viewModel();
        const auto row = static_cast<std::size_t>(indexPath.row);
        std::shared_ptr<RowViewModel> rowModel;
        std::string identifier;
        if (model->historyMode.value() == HistoryMode::pointsHistory) {
            const auto& list = model->customerPointsHistory.value();
            rowModel = std::make_shared<PointsTableViewCellViewModel>(
                row < list.size() ? std::optional(list[row]) : std::nullopt);
            identifier = vorek::cellIdentifier<PointsTableViewCell>();
        } else {
            const auto& list = model->customerVouchersHistory.value();
            rowModel = std::make_shared<VouchersTableViewCellViewModel>(
                row < list.size() ? std::optional(list[row]) : std::nullopt);
            identifier = vorek::cellIdentifier<VouchersTableViewCell>();
        }
        // The identifier must be one that setupTableView registered, and it matches the kind of
        // row model built above.
        auto cell = table.dequeueReusableCell(identifier, indexPath);
        if (auto configurable = std::dynamic_pointer_cast<CellConfigurable>(cell)) configurable->setup(rowModel);
        return cell;
    }

    double heightForRow(platform::TableView&, platform::IndexPath) override { return platform::TableView::automaticDimension; }

    void didSelectRow(platform::TableView& table, platform::IndexPath indexPath) override {
        table.deselectRow(indexPath, false);
    }

    // Turns rows coming near into page requests. With 20 entries loaded, rows 18 and 19 ask for
    // nothing and row 20 asks for the next page.
    void prefetchRows(platform::TableView&, const std::vector<platform::IndexPath>& indexPaths) override {
        auto screen = screen_.lock();
        if (!screen) return;
        auto model = screen->viewModel();
        // The list size and the in-progress flag are read again for each row, because a request
        // started for one row may already cover the ones after it.
        for (const auto& indexPath : indexPaths) {
            const auto row = static_cast<std::size_t>(indexPath.row);
            // The histories keep separate lists and flags, so a voucher page still under way does
            // not hold up a points page.
            if (model->historyMode.value() == HistoryMode::pointsHistory) {
                // After a failed page only a scroll asks again, not the reload that showed the failure.
                if (screen->reloading_ && model->pointsPageFailed()) continue;
                if (row >= model->customerPointsHistory.value().size() && !model->isPointsFetchInProgress)
                    screen->hostRoute->send([&] { model->fetchCustomerPointsHistory(); });
            } else {
                if (screen->reloading_ && model->vouchersPageFailed()) continue;
                // The same rule as for points, on the voucher list. Once paging has ended,
                // numberOfRows equals the list size, so no valid row gets past this test.
                if (row >= model->customerVouchersHistory.value().size() && !model->isVouchersFetchInProgress)
                    screen->hostRoute->send([&] { model->fetchCustomerVouchersHistory(); });
            }
        }
    }

private:
    std::weak_ptr<MyPointsNewViewController> screen_;
};

// Other methods use the result without a null check, so an override must return a model, and the
// same one each time: the observers are attached to it.
std::shared_ptr<LoyaltyViewModel> MyPointsNewViewController::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<LoyaltyViewModel>();
    return viewModel_;
}

// Lays the screen out from the top in fixed steps: cards at 104 and 190, the tab bar at 376 and
// the table from 430 down to the bottom edge. Changing one height means moving everything below
// it.
void MyPointsNewViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    root->setBackgroundColor(platform::Color::white());
    const double width = root->bounds().width();
    const double height = root->bounds().height();
    auto add = [](platform::View& parent, const std::shared_ptr<platform::View>& child) {
        parent.addSubview(child);
        return child;
    };

    auto header = std::make_shared<platform::View>(platform::Rect(0, 0, width, 96));
    auto back = std::make_shared<platform::Button>(platform::Rect(8, 48, 72, 36));
    back->setTitle(Localized::getString("back"));
    back->accessibilityIdentifier = "my-points-back";
    add(*header, back);
    add(*root, header);

    auto cashCard = std::make_shared<platform::View>(platform::Rect(16, 104, width - 32, 76));
    // The card is 32 narrower than the screen and its labels keep 20 free on either side, hence
    // width - 72.
    auto cashTitle = std::make_shared<platform::Label>(platform::Rect(20, 10, width - 72, 24));
    auto cashAmount = std::make_shared<platform::Label>(platform::Rect(20, 40, width - 72, 26));
    cashAmount->accessibilityIdentifier = "my-points-cash";
    add(*cashCard, cashTitle);
    add(*cashCard, cashAmount);
    add(*root, cashCard);

    auto pointsCard = std::make_shared<platform::View>(platform::Rect(16, 190, width - 32, 176));
    auto title = std::make_shared<platform::Label>(platform::Rect(20, 10, width - 72, 24));
    auto total = std::make_shared<platform::Label>(platform::Rect(20, 38, 150, 30));
    total->accessibilityIdentifier = "my-points-total";
    auto money = std::make_shared<platform::Label>(platform::Rect(180, 38, width - 232, 30));
    money->accessibilityIdentifier = "my-points-money";
    auto description = std::make_shared<platform::Label>(platform::Rect(20, 72, width - 72, 44));
    description->numberOfLines = 2;
    auto create = std::make_shared<platform::Button>(platform::Rect(20, 124, width - 72, 40));
    create->accessibilityIdentifier = "my-points-create-voucher";
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{title, total, money, description, create})
        add(*pointsCard, v);
    add(*root, pointsCard);

    auto bar = std::make_shared<platform::View>(platform::Rect(16, 376, width - 32, 45));
    // The bar is width - 32 wide and keeps 5 free at each end, so each tab gets half of width -
    // 42. At a width of 375 that is 166.5, with the second tab running from 171.5 to 338 in a bar
    // of 343.
    auto pointsTab = std::make_shared<platform::Button>(platform::Rect(5, 5, (width - 42) / 2, 35));
    pointsTab->tag = kPointsTabTag;
    pointsTab->accessibilityIdentifier = "my-points-points-tab";
    auto vouchersTab = std::make_shared<platform::Button>(platform::Rect((width - 42) / 2 + 5, 5, (width - 42) / 2, 35));
    vouchersTab->tag = kVouchersTabTag;
    vouchersTab->accessibilityIdentifier = "my-points-vouchers-tab";
    add(*bar, pointsTab);
    add(*bar, vouchersTab);
    add(*root, bar);

    auto table = std::make_shared<platform::TableView>(platform::Rect(0, 430, width, height - 430),
                                                       platform::TableViewStyle::plain);
    table->accessibilityIdentifier = "my-points-table";
    add(*root, table);
    setView(root);

    // These members are weak; the view tree under root owns the views. Every later use therefore
    // locks the member and skips a view that is gone.
    cashBalanceBaseView = cashCard;
    cashBalanceTitle = cashTitle;
    mirtalsCashBalanceAmount = cashAmount;
    totalPointsBaseView = pointsCard;
    pointsLabel = title;
    userTotalPointsLabel = total;
    userMonetaryValueLabel = money;
    headerDescriptionLabel = description;
    createVoucherButton = create;
    tableViewButtonsBaseView = bar;
    pointsHistoryTabButton = pointsTab;
    vouchersHistoryTabButton = vouchersTab;
    tableView = table;

    auto self = sharedAs<MyPointsNewViewController>();
    back->addTarget(self, &MyPointsNewViewController::backBtnAction, platform::ControlEvent::touchUpInside);
    create->addTarget(self, &MyPointsNewViewController::createVoucherButtonAction, platform::ControlEvent::touchUpInside);
    pointsTab->addTarget(self, &MyPointsNewViewController::selectTabAction, platform::ControlEvent::touchUpInside);
    vouchersTab->addTarget(self, &MyPointsNewViewController::selectTabAction, platform::ControlEvent::touchUpInside);
}

void MyPointsNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto model = viewModel();
    // The requests start before the observers are attached. A profile that is filled in at once is
    // still shown, because setupTheme reads the model directly; later answers arrive through the
    // observers.
    hostRoute->send([&] {
        model->fetchCustomerInfo();
        model->fetchCustomerPointsHistory();
        model->fetchCustomerVouchersHistory();
    });
    setupTheme();
    setupTableView();
    addObservers();
}

void MyPointsNewViewController::setupTheme() {
    setupCashBalanceHeader();
    setupTotalPointsHeader();
    setupTabButtons();
}

void MyPointsNewViewController::setupCashBalanceHeader() {
    if (auto card = cashBalanceBaseView.lock()) card->layer()->cornerRadius = 30;
    // The account or its balance may be missing, as before the profile has loaded, and both cases
    // show a balance of 0.
    auto cash = viewModel()->customerInfo.value().getCashAccount();
    if (auto l = mirtalsCashBalanceAmount.lock())
        l->setText(decimalDescription(cash ? cash->balance.value_or(0) : 0));
    const auto& style = SDKInitializeModel::shared()->style;
    if (auto l = cashBalanceTitle.lock()) l->setText((style ? style->clientName() : std::string()) + " cash balance");
}

void MyPointsNewViewController::setupTotalPointsHeader() {
    if (auto card = totalPointsBaseView.lock()) card->layer()->cornerRadius = 30;
    // May be null, so each label below has its own fallback: 0 points and a money value of "0".
    auto account = viewModel()->customerInfo.value().getLoyaltyAccount();
    if (auto l = pointsLabel.lock()) l->setText(Localized::getString("totalPointsTitle"));
    if (auto l = headerDescriptionLabel.lock())
        l->setText(Localized::getString("make_use_of_your_points_in_your_in_store_purchases"));
    if (auto b = createVoucherButton.lock()) b->setTitle(Localized::getString("create_voucher"));
    if (auto l = userTotalPointsLabel.lock()) l->setText(wholePoints(account ? account->balance : std::nullopt));
    if (auto l = userMonetaryValueLabel.lock()) {
        l->setText((account ? account->monetaryValue.value_or("0") : std::string("0")) + " EGP");
        l->textColor = customDarkTextColor();
    }
}

// The title colours need no change here, since setupTabButtons set one for each control state and
// setSelected switches between them. Background and tint have no such pairing and are set by hand;
// without `tints` the tint stays as it was.
void MyPointsNewViewController::colourTabs(platform::Button& selected, platform::Button& other, bool tints) {
    selected.setSelected(true);
    other.setSelected(false);
    selected.setBackgroundColor(tabOrange());
    other.setBackgroundColor(platform::Color::clear());
    if (!tints) return;
    selected.tintColor = platform::Color::white();
    other.tintColor = tabOrange();
}

void MyPointsNewViewController::setupTabButtons() {
    if (auto bar = tableViewButtonsBaseView.lock()) {
        // Half the bar's height of 45, which makes its ends round; the tabs' 17.5 is likewise half
        // of 35.
        bar->layer()->cornerRadius = 22.5;
        bar->setClipsToBounds(true);
    }
    auto points = pointsHistoryTabButton.lock();
    auto vouchers = vouchersHistoryTabButton.lock();
    for (const auto& tab : {points, vouchers}) {
        if (!tab) continue;
        tab->layer()->cornerRadius = 17.5;
        tab->setClipsToBounds(true);
        tab->adjustsImageWhenHighlighted = false;
        tab->setTitleColor(platform::Color::white(), platform::ControlState::selected);
        tab->setTitleColor(tabOrange(), platform::ControlState::normal);
    }
    if (points) points->setTitle(" " + Localized::getString("points_history"));
    if (vouchers) vouchers->setTitle(" " + Localized::getString("vouchers_history"));
    // Takes the active tab from the model's mode, so calling this again keeps the customer's
    // choice.
    if (points && vouchers) {
        if (viewModel()->historyMode.value() == HistoryMode::pointsHistory) colourTabs(*points, *vouchers, true);
        else colourTabs(*vouchers, *points, true);
    }
    reloadTable();
}

void MyPointsNewViewController::selectTabAction(const std::shared_ptr<platform::Object>& sender) {
    auto button = std::dynamic_pointer_cast<platform::View>(sender);
    // A sender that is not a view gives tag 0 and so selects the voucher history.
    const int tag = button ? button->tag : 0;
    auto points = pointsHistoryTabButton.lock();
    auto vouchers = vouchersHistoryTabButton.lock();
    auto model = viewModel();
    if (tag == kPointsTabTag) {
        if (points && vouchers) colourTabs(*points, *vouchers, true);
        // The observer on historyMode reloads the table, so there is no reload here. No page is
        // requested either: what is already loaded for that history shows at once.
        model->historyMode.setValue(HistoryMode::pointsHistory);
    } else {
        if (points && vouchers) colourTabs(*vouchers, *points, true);
        model->historyMode.setValue(HistoryMode::vouchersHistory);
    }
    model->selectedTabTag.setValue(tag);
}

void MyPointsNewViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    // Both cell kinds are registered because one table serves both histories and a tab press
    // changes which kind it dequeues.
    SectionTableSource::registerCells(*table, {vorek::cellIdentifier<PointsTableViewCell>(),
                                               vorek::cellIdentifier<VouchersTableViewCell>()});
    // One object fills all three roles and looks up the mode at each call, so switching histories
    // takes a reload and not a new source.
    source_ = std::make_shared<TableSource>(weakAs<MyPointsNewViewController>());
    table->setDataSource(source_);
    table->setDelegate(source_);
    table->setPrefetchDataSource(source_);
    table->rowHeight = platform::TableView::automaticDimension;
    table->estimatedRowHeight = 70;
}

void MyPointsNewViewController::reloadTable() {
    auto table = tableView.lock();
    // setupTheme gets here before setupTableView has made the source, and that first call does
    // nothing.
    if (!table || !source_) return;
    // Lets prefetchRows tell this reload from a scroll. Without the mark, a failed page could be
    // requested again by the very reload that follows it, and go on failing in a circle.
    reloading_ = true;
    table->reloadData();
    reloading_ = false;
}

void MyPointsNewViewController::addObservers() {
    auto model = viewModel();
    // The screen owns the model and the model holds these observers, so capturing the screen
    // strongly would close a cycle and neither would be freed.
    auto weak = weakAs<MyPointsNewViewController>();
    model->historyMode.addObserver(false, [weak](const HistoryMode&) {
        if (auto self = weak.lock()) self->reloadTable();
    });
    // Rewrites the balance labels whenever the profile changes. An account missing from the new
    // profile puts its labels back to zero and does not leave the old amounts standing.
    model->customerInfo.addObserver(false, [weak](const CustomerLoyaltyInfo& profile) {
        auto self = weak.lock();
        if (!self) return;
        auto account = profile.getLoyaltyAccount();
        if (auto l = self->userTotalPointsLabel.lock())
            l->setText(decimalDescription(account ? account->balance.value_or(0) : 0));
        if (auto l = self->userMonetaryValueLabel.lock())
            l->setText((account ? account->monetaryValue.value_or("0") : std::string("0")) + " " + currencyCode());
        auto cash = profile.getCashAccount();
        if (auto l = self->mirtalsCashBalanceAmount.lock())
            l->setText(decimalDescription(cash ? cash->balance.value_or(0) : 0));
    });
    // Reloads whichever history is shown, as the table is shared: a points page that arrives under
    // the vouchers tab redraws the voucher rows unchanged, and its own rows appear when the tab is
    // pressed.
    model->customerPointsHistory.addObserver(true, [weak](const std::vector<LoyaltyTransactionModels>&) {
        if (auto self = weak.lock()) self->reloadTable();
    });
    model->customerVouchersHistory.addObserver(true, [weak](const std::vector<Vouchers>&) {
        if (auto self = weak.lock()) self->reloadTable();
    });
    // Needs no pointer to the screen, since the loader is reached through a global function.
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
}

void MyPointsNewViewController::backBtnAction(const std::shared_ptr<platform::Object>&) { backButtonAction(); }

void MyPointsNewViewController::createVoucherButtonAction(const std::shared_ptr<platform::Object>&) { goToVoucher(); }

void MyPointsNewViewController::goToVoucher() {
    auto screen = instantiateScene<CreateVoucherViewController>(StoryBoard::createVoucher,
                                                                ViewControllerIdentifier::createVoucher);
    // If the scene cannot be made, the press has no effect and this screen stays.
    if (!screen) return;
    present(screen, true);
}

} // namespace vorek
