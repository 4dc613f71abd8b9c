/*
 * Carries a voucher purchase from the tap to the coupon code. viewDidLoad binds the view model
 * first, then attaches the table and asks for the profile and the offers; a change in either
 * rebuilds the sections, and new sections reload the table. A tapped offer goes from the grid
 * through the builder to buy, which remembers it and starts the purchase. The answer reaches
 * handlePurchase, which shows the code or a toast, then drops the cached profile and loads it
 * again. All steps share the one builder in controller_ and its view model.
 */
#include "sdk/loyalty/screens/CreateVoucherViewController.hpp"

#include "platform/uikit/Button.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Pasteboard.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/loyalty/screens/CreateVoucherPopUpViewController.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <cstdio>
#include <vector>

PLATFORM_REGISTER_CLASS(vorek::CreateVoucherViewController)

namespace vorek {
namespace {

/// The bought voucher's worth: "15%" for a percentage offer, "100.00 EGP" for an amount.
std::string voucherDiscountText(const std::optional<ProgramVouchersModel>& offer, std::int64_t discount) {
    // Null when there is no offer or the offer has no gift; the worth then reads as a percentage.
    const Gift* gift = offer && offer->gift ? &*offer->gift : nullptr;
    // Only DISCOUNT together with PERCENTAGE makes a percentage. Any other gift counts as an
    // amount, even if its discountType says PERCENTAGE.
    const bool amount = gift && !(gift->giftType == "DISCOUNT" && gift->discountType == "PERCENTAGE");
    if (!amount) return std::to_string(discount) + "%";
    // Large enough for any 64-bit value: 19 digits, a sign, the point, two decimals and the
    // terminator take 24 bytes.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(discount));
    // The configured currency is used, with Currency::egp when none is set. A discount of 100
    // gives "100.00" followed by that currency.
    return std::string(digits) + " " + VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp);
}

} // namespace

// Bindings, table source, fetches and purchases all come through here and must meet the same
// builder. An override has to return the same object on every call, or the table would watch a
// view model that nobody fills.
std::shared_ptr<CreateVoucherController> CreateVoucherViewController::controller() {
    if (!controller_) controller_ = std::make_shared<CreateVoucherController>();
    return controller_;
}

std::shared_ptr<LoyaltyViewModel> CreateVoucherViewController::viewModel() { return controller()->viewModel; }

void CreateVoucherViewController::loadView() {
    // The shared frame without a bottom button: the table runs to the foot of the screen.
    auto chrome = makeScreenChrome("create-voucher-back", std::nullopt);
    const auto bounds = chrome.root->bounds();
    // The top 96 points are left to the header: with a root 812 high, the table gets 812 - 96 =
    // 716.
    auto table = std::make_shared<IntrinsicTableView>(platform::Rect(0, 96, bounds.width(), bounds.height() - 96),
                                                      platform::TableViewStyle::plain);
    table->accessibilityIdentifier = "create-voucher-table";
    chrome.root->addSubview(table);
    setView(chrome.root);

    backgroundView = chrome.background;
    headerView = chrome.header;
    labelHeader = chrome.title;
    tableView = table;
    chrome.back->addTarget(sharedAs<CreateVoucherViewController>(), &CreateVoucherViewController::backButtonAction,
                    platform::ControlEvent::touchUpInside);
}

void CreateVoucherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupTheme();
    setUpScreenView();
    // Must come before the fetches below. With a cached profile, fetchCustomerInfo sets
    // customerInfo before it returns, and the observers have to be there to rebuild the table.
    setupBinding();
    registerCells();
    hostRoute->send([this] {
        viewModel()->fetchCustomerInfo();
        viewModel()->fetchProgramVouchers();
    });
    if (auto table = tableView.lock()) {
        table->estimatedRowHeight = 100;
        table->rowHeight = platform::TableView::automaticDimension;
        table->tableHeaderView = nullptr;
    }
}

void CreateVoucherViewController::setupTheme() {
    if (backgroundView) backgroundView->setBackgroundColor(platform::Color::white());
    if (auto v = headerView.lock()) v->setBackgroundColor(darkBackgroundColor());
    if (auto l = labelHeader.lock()) l->textColor = customDarkTextColor();
}

void CreateVoucherViewController::setUpScreenView() {
    if (auto l = labelHeader.lock()) l->setText(Localized::getString("create_voucher"));
}

// Connects the view model's values to the screen. Observers that need the screen hold it weakly,
// because the screen owns the builder, which owns the view model, which keeps the observers; a
// strong capture would close that ring and keep the screen alive.
void CreateVoucherViewController::setupBinding() {
    auto model = viewModel();
    auto weak = weakAs<CreateVoucherViewController>();
    // Captures nothing: the loader belongs to the app, not to this screen.
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    // Holds the host route itself, so a failure can be passed on without the screen. A failure
    // without a message still raises a toast, with empty text.
    model->error.observeOnMain([route = hostRoute](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message().value_or("") : std::string());
        route->error(failure);
    }) | disposeBag_;
    // The reload isn't asked for here: buildViewModels sets sectionViewModels, and the observer
    // below reloads the table. An empty list after a failed fetch takes the same path.
    model->programVouchers.addObserver(true, [weak](const std::vector<ProgramVouchersModel>&) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
    });
    model->sectionViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<SectionViewModel>>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
    controller()->didClickCreateVoucher = [weak](ProgramVouchersModel offer) {
        if (auto self = weak.lock()) self->buy(offer);
    };
    model->voucherSubmitionResponse.observeOnMain([weak](const std::shared_ptr<VoucherSubmitionResponse>& response) {
        if (auto self = weak.lock()) self->handlePurchase(response);
    }) | disposeBag_;
    model->customerInfo.addObserver(true, [weak](const CustomerLoyaltyInfo&) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
    });
}

void CreateVoucherViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    // source_ keeps the table's source for as long as the screen lives. The source refers to the
    // builder weakly and reads the sections anew on each request; if the builder is gone, it
    // reports no sections.
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(builder),
                                                   [weak = std::weak_ptr(builder)] {
                                                       auto b = weak.lock();
                                                       return b ? b->viewModel->sectionViewModels.value()
                                                                : SectionTableSource::Sections{};
                                                   });
    source_->attach(*table);
}

// Starts a purchase if none is pending and the profile has a loyalty account. Success and failure
// arrive later through the observers made in setupBinding.
void CreateVoucherViewController::buy(const ProgramVouchersModel& offer) {
    auto model = viewModel();
    // A purchase waiting for its answer: the same points must not be spent twice.
    if (model->isPurchaseInProgress()) return;
    auto account = model->customerInfo.value().getLoyaltyAccount();
    if (!account) {
        showToastWithMessage(std::string("Loyalty Account Not Found"));
        return;
    }
    // Stored before the request starts, since showCouponCode reads it to choose between a
    // percentage and an amount.
    purchasedOffer_ = offer;
    // Bought with the points of the launch that opened the screen.
    hostRoute->record([&] { model->createVoucher(offer, *account); });
}

// Handles each purchase answer. A missing response, record, discount info or promo code all end as
// an empty code and so in the toast; the profile is reloaded in either case.
void CreateVoucherViewController::handlePurchase(const std::shared_ptr<VoucherSubmitionResponse>& response) {
    auto record = response ? response->pmtInfoValDataModel() : nullptr;
    const std::string code = record && record->discountInfo() ? record->discountInfo()->promoCode() : std::string();
    if (code.empty()) showToastWithMessage(std::string("Couldn't get coupon code"));
    else showCouponCode(record);
    // The purchase spent points: the profile is loaded again, so that the balance shown and the
    // account a next purchase uses are the new ones. The voucher is bought whatever that load
    // gives: when it fails, the screen keeps the balance it shows and reports nothing.
    LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
    hostRoute->send([this] { viewModel()->reloadCustomerInfoQuietly(); });
}

void CreateVoucherViewController::showCouponCode(const std::shared_ptr<PmtInfoValDataModel>& record) {
    if (!record || !record->discountInfo()) return;
    // An answer whose date could not be read shows no date rather than 1 January 1970.
    std::optional<std::string> date;
    // The creation date is in milliseconds, and the platform date wants seconds. 1700000000000
    // becomes 1700000000.0, which reads "14 November, 2023 | 10:13 PM" in UTC.
    if (auto created = record->transactionCreationDate())
        date = toString(platform::Date::fromTimeIntervalSince1970(static_cast<double>(*created) / 1000.0), "d MMMM, yyyy | h:mm a");
    auto customer = SDKInitializeModel::shared()->customer;
    const std::string name = customer ? customer->customerName().value_or("") : std::string();
    // A copy of its own, because the button's action captures it and can run long after the record
    // is gone.
    const std::string code = record->discountInfo()->promoCode();
    // A fixed English text in every language; an amount voucher says what it is worth in money.
    const std::string body = "Hi " + name + ", enjoy " +
                             voucherDiscountText(purchasedOffer_, record->discountInfo()->discountAmount()) +
                             " OFF, valid till end of this week, Add this code \u201C" + code + "\u201D while checking out";
    CreateVoucherPopUpViewController::show(sharedAs<BaseViewController>(),
                                           {.header = std::string("Offer Value"),
                                            .date = date,
                                            .body = body,
                                            .buttonTitle = std::string("Copy Code"),
                                            .didTappedButton = [code] {
                                                // Each tap copies the code again and confirms it
                                                // with a toast.
                                                platform::Pasteboard::general()->setString(code);
                                                showToastWithMessage(Localized::getString("copied_to_clipboard"));
                                            }});
}

void CreateVoucherViewController::backButtonAction(const std::shared_ptr<platform::Object>&) { backButtonAction(); }

} // namespace vorek
