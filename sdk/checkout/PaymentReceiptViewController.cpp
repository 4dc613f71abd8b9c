#include "sdk/checkout/PaymentReceiptViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"

#include <any>

PLATFORM_REGISTER_CLASS(vorek::PaymentReceiptViewController)

namespace vorek {

std::shared_ptr<PaymentReceiptController> PaymentReceiptViewController::controller() {
    if (!controller_) controller_ = std::make_shared<PaymentReceiptController>();
    return controller_;
}

std::shared_ptr<PaymentReceiptViewModel> PaymentReceiptViewController::viewModel() { return controller()->viewModel; }

void PaymentReceiptViewController::loadView() {
    auto chrome = makeScreenChrome("receipt-back", Localized::getString("receipt_title"));
    chrome.root->setBackgroundColor(platform::Color::white());
    auto table = chrome.addTable("receipt-table");
    auto done = chrome.addBottomButton(Localized::getString("done"), "receipt-done");
    setView(chrome.root);

    auto back = chrome.back;
    labelHeader = chrome.title;
    backBtn = back;
    tableView = table;
    doneButton = done;
    auto self = sharedAs<PaymentReceiptViewController>();
    back->addTarget(self, &PaymentReceiptViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    done->addTarget(self, &PaymentReceiptViewController::doneButtonAction, platform::ControlEvent::touchUpInside);
}

void PaymentReceiptViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    registerCells();
    setupBindings();
    controller()->buildViewModels();
    setupTheme();
}

void PaymentReceiptViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(builder), [weak = std::weak_ptr(builder)] {
        auto b = weak.lock();
        return b ? b->viewModel->sectionViewModels.value() : SectionTableSource::Sections{};
    });
    source_->attach(*table);
    table->sectionHeaderHeight = platform::TableView::automaticDimension;
}

void PaymentReceiptViewController::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<PaymentReceiptViewController>();
    model->sectionViewModels.addObserver(true, [weak](const PaymentReceiptViewModel::Sections&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
    // The flag starts false: opening the receipt hides a progress indicator left by the checkout.
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    model->error.observeOnMain([](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message() : std::nullopt);
        HostStreams::error().onNext(failure);
    }) | disposeBag_;
}

void PaymentReceiptViewController::setupTheme() {
    auto& style = SDKInitializeModel::shared()->style;
    auto primary = style ? style->primaryColor() : std::nullopt;
    if (auto b = doneButton.lock()) {
        b->layer()->cornerRadius = 15;
        b->setBackgroundColor(primary);
    }
    if (auto l = labelHeader.lock(); l && primary) l->textColor = *primary;
}

void PaymentReceiptViewController::backButtonAction(const std::shared_ptr<platform::Object>& sender) {
    doneButtonAction(sender);
}

void PaymentReceiptViewController::reportToHost() {
    if (reported_) return;
    reported_ = true;
    if (const auto& response = viewModel()->paymentChargeResponse) HostStreams::success().onNext(std::any(response));
}

void PaymentReceiptViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    auto root = viewIfLoaded();
    if (!root || !root->window()) reportToHost();
}

void PaymentReceiptViewController::doneButtonAction(const std::shared_ptr<platform::Object>&) {
    reportToHost();
    auto loyalty = LoyaltyInfo::shared();
    loyalty->setLoyaltyPointsMonetary(std::nullopt);
    loyalty->setLoyaltyPoints(std::nullopt);
    popToRootController();
}

} // namespace vorek
