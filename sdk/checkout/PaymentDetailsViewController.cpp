#include "sdk/checkout/PaymentDetailsViewController.hpp"

#include "platform/foundation/TextCase.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/checkout/CheckoutConstants.hpp"
#include "sdk/checkout/CheckoutHeaderView.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/OrderLedger.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/PickerViewController.hpp"
#include "sdk/ui_base/DeletePopUpViewController.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "sdk/card_manager/screens/AddCardViewController.hpp"
#include "sdk/card_manager/screens/Authentication3DSView.hpp"
#include "sdk/checkout/PaymentReceiptViewController.hpp"
#include "sdk/checkout/QRCodeViewController.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/services/CardInfo.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "platform/foundation/MainQueue.hpp"

#include <utility>

PLATFORM_REGISTER_CLASS(vorek::PaymentDetailsViewController)

namespace vorek {

PaymentDetailsViewController::PaymentDetailsViewController() : style(SDKInitializeModel::shared()->style) {}

std::shared_ptr<PaymentDetailsController> PaymentDetailsViewController::controller() {
    if (!controller_) controller_ = std::make_shared<PaymentDetailsController>(std::make_shared<PaymentDetailsViewModel>());
    return controller_;
}

std::shared_ptr<PaymentDetailsViewModel> PaymentDetailsViewController::viewModel() { return controller()->viewModel; }

void PaymentDetailsViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    const double width = root->bounds().width();
    const double height = root->bounds().height();
    backgroundView = std::make_shared<platform::View>(root->bounds());
    root->addSubview(backgroundView);

    auto header = std::make_shared<platform::View>(platform::Rect(0, 0, width, 96));
    auto back = std::make_shared<platform::Button>(platform::Rect(8, 48, 72, 36));
    back->setTitle(Localized::getString("back"));
    back->accessibilityIdentifier = "checkout-back";
    auto title = std::make_shared<platform::Label>(platform::Rect(88, 52, width - 176, 28));
    title->setText(std::string("Checkout"));
    title->accessibilityIdentifier = "checkout-title";
    header->addSubview(back);
    header->addSubview(title);
    root->addSubview(header);

    auto strip = std::make_shared<platform::View>(platform::Rect(0, 96, width, 60));
    strip->accessibilityIdentifier = "checkout-progress";
    root->addSubview(strip);

    auto base = std::make_shared<platform::View>(platform::Rect(0, height - 80, width, 80));
    auto confirm = std::make_shared<platform::Button>(platform::Rect(16, 16, width - 32, 48));
    confirm->setTitle(Localized::getString("confirm_payment"));
    confirm->accessibilityIdentifier = "checkout-confirm";
    base->addSubview(confirm);

    auto table = std::make_shared<platform::TableView>(platform::Rect(0, 96, width, height - 176),
                                                       platform::TableViewStyle::grouped);
    table->accessibilityIdentifier = "checkout-table";
    root->addSubview(table);
    root->addSubview(base);
    setView(root);

    headerView = header;
    backButton = back;
    labelHeader = title;
    checkOutView = strip;
    buttonBaseView = base;
    confirmPaymentButton = confirm;
    tableView = table;
    auto self = sharedAs<PaymentDetailsViewController>();
    back->addTarget(self, &PaymentDetailsViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    confirm->addTarget(self, &PaymentDetailsViewController::confirmPaymentButtonAction,
                       platform::ControlEvent::touchUpInside);
}

void PaymentDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupTheme();
    setUpScreenView();
    registerCells();
    setupBindings();
    // The merchant reaches this launch whatever becomes of the checkout (PaymentDetailsViewModel).
    hostRoute->record([this] { viewModel()->getMerchantInfo(); });
    viewModel()->avlMode = avlMode;
    viewModel()->anonymousMode = anonymousMode;
}

void PaymentDetailsViewController::setupTheme() {
    auto primary = style ? style->primaryColor() : std::nullopt;
    auto secondary = style ? style->secondaryColor() : std::nullopt;
    auto headerColor = style ? style->headerColor() : std::nullopt;
    if (backgroundView) backgroundView->setBackgroundColor(secondary);
    if (auto v = headerView.lock()) v->setBackgroundColor(headerColor);
    if (auto l = labelHeader.lock(); l && secondary) l->textColor = *secondary;
    if (auto b = confirmPaymentButton.lock()) {
        b->layer()->cornerRadius = 15;
        b->setBackgroundColor(secondary);
        b->setTitleColor(primary);
    }
    if (auto v = buttonBaseView.lock()) v->setBackgroundColor(primary);
    if (auto t = tableView.lock()) {
        t->setBackgroundColor(platform::Color::white());
    }
}

void PaymentDetailsViewController::setUpScreenView() { checkForCheckOutView(); }

void PaymentDetailsViewController::checkForCheckOutView() {
    auto title = labelHeader.lock();
    auto strip = checkOutView.lock();
    auto type = viewModel()->controllerType;
    const bool withAddress = type == ControllerType::paymentWithAddress;
    if (title) {
        if (type == ControllerType::paymentMethods) title->setText(Localized::getString("payment_title"));
        else if (withAddress) title->setText(platform::uppercased(Localized::getString("checkout")));
        if (style) {
            if (auto secondary = style->secondaryColor()) title->textColor = *secondary;
        }
    }
    if (withAddress) {
        if (auto v = headerView.lock()) v->setBackgroundColor(platform::Color::white());
    }
    heightCheckoutView = withAddress ? 60 : 0;
    if (strip) {
        strip->setAlpha(withAddress ? 1 : 0);
        auto frame = strip->frame();
        strip->setFrame(platform::Rect(frame.origin.x, frame.origin.y, frame.size.width, heightCheckoutView));
    }
    if (withAddress) showHeaderStatusView();
}

void PaymentDetailsViewController::showHeaderStatusView() {
    auto strip = checkOutView.lock();
    auto progress = CheckoutHeaderView::createView(CheckoutState::payment);
    if (!strip || !progress) return;
    progress->setFrame(platform::Rect(0, 0, strip->frame().size.width, strip->frame().size.height));
    strip->addSubview(progress);
}

void PaymentDetailsViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(builder),
                                                   [weak = std::weak_ptr(builder)] {
                                                       auto b = weak.lock();
                                                       return b ? b->viewModel->sectionViewModels.value()
                                                                : SectionTableSource::Sections{};
                                                   });
    // No checkout row reacts to a tap on itself; a pressable row would.
    source_->onSelectRow = [](platform::IndexPath, const std::shared_ptr<RowViewModel>& row) {
        if (auto pressible = std::dynamic_pointer_cast<ViewModelPressible>(row)) pressible->didPress();
    };
    source_->attach(*table);
    // Rows whose cells the builder's catalogue does not carry.
    SectionTableSource::registerCells(*table, {PaymentMethodTableCells::walletPaymentOptions,
                                               ManageAddressTableCells::textInput});
    table->sectionHeaderHeight = platform::TableView::automaticDimension;
}

void PaymentDetailsViewController::rebuild() { controller()->buildViewModels(); }

// ---- Bindings ----

void PaymentDetailsViewController::setupBindings() {
    bindViewModelBoxes();
    bindResultStreams();
    bindBuilderCallbacks();
}

void PaymentDetailsViewController::bindViewModelBoxes() {
    auto model = viewModel();
    auto weak = weakAs<PaymentDetailsViewController>();
    model->sectionViewModels.addObserver(true, [weak](const PaymentDetailsViewModel::Sections&) {
        auto self = weak.lock();
        if (!self) return;
        auto base = self->buttonBaseView.lock();
        auto color = base ? base->backgroundColor() : std::nullopt;
        self->viewModel()->cellBackgroundColor = color.value_or(platform::Color::clear());
        if (auto table = self->tableView.lock()) table->reloadData();
    });
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    model->merchant.addObserver(true, [weak, route = hostRoute](const std::shared_ptr<Merchant>& merchant) {
        if (auto self = weak.lock()) self->merchantArrived(merchant);
        else route->success(std::any(merchant));
    });
    model->selectedWalletPaymentMethod.addObserver(true, [weak](const WalletPaymentMethods&) {
        if (auto self = weak.lock()) self->rebuild();
    });
    // Whoever ends a voucher sets the discount in the same step (taking it off clears it, points
    // that push it out bring their own value): a reset here, a turn later, would undo the points.
    model->isVoucherApplied.addObserver(true, [weak](const bool&) {
        if (auto self = weak.lock()) self->rebuild();
    });
    model->valUInstallmentsResponse.addObserver(true, [weak](const std::shared_ptr<valUInstallmentsPlans>&) {
        if (auto self = weak.lock()) self->rebuild();
    });
    model->installmentPlans.addObserver(true, [weak](const PaymentDetailsViewModel::InstallmentPlansList&) {
        if (auto self = weak.lock()) self->rebuild();
    });
    model->customerInfo.addObserver(false, [weak](const CustomerLoyaltyInfo&) {
        if (auto self = weak.lock()) self->rebuild();
    });
    model->discount.addObserver(false, [weak](const double&) {
        if (auto self = weak.lock()) self->rebuild();
    });
    model->transactionPurposesTapped.addObserver(true, [weak](const bool& tapped) {
        auto self = weak.lock();
        if (self && tapped) self->showTransactionPurposes();
    });
    model->avlTransactionPurpose.addObserver(true, [weak](const std::string&) {
        if (auto self = weak.lock()) self->rebuild();
    });
}

void PaymentDetailsViewController::bindResultStreams() {
    auto model = viewModel();
    auto weak = weakAs<PaymentDetailsViewController>();
    // Every charge of this checkout reports to the launch that opened it.
    attachToScreen(*model);
    auto route = hostRoute;
    // Each charge answer is taken from the view model here; when the screen no longer shows,
    // nothing more is shown for it, and an answer not yet given to the host goes to it as it is.
    auto taken = [weak]() -> std::shared_ptr<PaymentDetailsViewController> {
        auto self = weak.lock();
        if (!self) return nullptr;
        self->viewModel()->chargeAnswerTaken();
        return self->isViewInWindow() ? self : nullptr;
    };
    model->error.observeOnMain([taken, route](const std::shared_ptr<VorekError>& failure) {
        if (taken()) showToastWithMessage(failure ? failure->message().value_or("") : std::string());
        route->error(failure);
    }) | disposeBag;
    model->payByRefNumberResponse.observeOnMain([taken, route](const std::shared_ptr<PaymentChargeResponse>& response) {
        auto self = taken();
        route->success(std::any(response));
        if (self) self->showPayByReferenceNumberResponse(response);
    }) | disposeBag;
    model->promoCodeResponse.observeOnMain([weak](const PromoCodeResponseModel& response) {
        if (auto self = weak.lock()) self->couponValidated(response);
    }) | disposeBag;
    model->selectedCardObserver.observeOnMain([weak](const SavedCard& card) {
        if (auto self = weak.lock()) self->savedCardChosen(card);
    }) | disposeBag;
    model->payBySelectedCardResponse.observeOnMain([taken, route](const std::shared_ptr<PaymentChargeResponse>& response) {
        if (auto self = taken()) self->handlePayBySelectedCardResponse(response);
        // With the checkout gone, an answer that asks for the 3-D Secure step paid nothing.
        else if (!response || !response->nextAction) route->success(std::any(response));
    }) | disposeBag;
    model->payByR2PResponse.observeOnMain([taken, route](const std::shared_ptr<PaymentChargeResponse>& response) {
        auto self = taken();
        route->success(std::any(response));
        // The customer finishes in the wallet app: the checkout says where the request went.
        if (!self) return;
        if (PaymentDetailsViewModel::isAcceptedWalletRequest(response))
            showToastWithMessage(Localized::getString("wallet_request_sent"));
        else if (response && response->statusDescription)
            showToastWithMessage(*response->statusDescription);
    }) | disposeBag;
    model->payUsingQRCodeResponse.observeOnMain([taken, route](const std::shared_ptr<PaymentChargeResponse>& response) {
        auto self = taken();
        route->success(std::any(response));
        if (self) self->showQRCodeScreen(response);
    }) | disposeBag;
    model->payByValUResponse.observeOnMain([taken, route](const std::shared_ptr<PaymentChargeResponse>& response) {
        auto self = taken();
        route->success(std::any(response));
        if (self) self->showReceiptScreen(response);
    }) | disposeBag;
}

void PaymentDetailsViewController::bindBuilderCallbacks() {
    auto builder = controller();
    auto weak = weakAs<PaymentDetailsViewController>();
    builder->goBack = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->viewModel()->clearLoyaltyPoints();
        self->viewModel()->endVoucher();
        self->BaseViewController::backButtonAction();
    };
    builder->didSelectPaymentMethod = [weak](const std::shared_ptr<PaymentMethods>& method) {
        if (auto self = weak.lock()) self->paymentMethodSelected(method);
    };
    builder->shouldLinkMirtalsCard = [weak](const std::shared_ptr<PaymentMethods>&) {
        auto self = weak.lock();
        if (!self) return;
        self->viewModel()->selectedWalletPaymentMethod.setValue(WalletPaymentMethods::none);
        self->viewModel()->selectedPaymentMethod = nullptr;
        self->showLinkMirtalsCard();
    };
    builder->goToLinkMirtalsCardView = [weak] {
        platform::MainQueue::shared().asyncAfter(0.3, [weak] {
            if (auto self = weak.lock()) self->addCardButtonAction(ViewControllerType::addCard);
        });
    };
    builder->cardOptionsSelected = [weak] {
        if (auto self = weak.lock()) self->showSavedCards();
    };
    builder->validateCouponAction = [weak](const std::string& code) {
        if (auto self = weak.lock()) self->validateCouponCode(code);
    };
    builder->removeVoucherAction = [weak] {
        if (auto self = weak.lock()) self->removeVoucher();
    };
    builder->getValUInstallmentsList = [weak] {
        if (auto self = weak.lock()) self->getValUInstallments();
    };
    builder->didSelectChangeAddress = [weak] {
        if (auto self = weak.lock()) self->changeAddressAction();
    };
}

void PaymentDetailsViewController::paymentMethodSelected(const std::shared_ptr<PaymentMethods>& method) {
    auto model = viewModel();
    const std::string code = method && method->code ? *method->code : std::string();
    model->addVoucherDimmed = !PaymentDetailsViewModel::takesVoucher(method);
    controller()->resetSelectedPaymentMethod(method);
    model->selectedWalletPaymentMethod.setValue(WalletPaymentMethods::none);
    model->selectedPaymentMethod = method;
    model->resetDiscount();
    rebuild();
}

void PaymentDetailsViewController::couponValidated(const PromoCodeResponseModel& response) {
    viewModel()->isVoucherApplied.setValue(true);
    hostRoute->success(std::any(response));
    if (LoyaltyInfo::shared()->loyaltyPointsMonetary().value_or(0) > 0) {
        viewModel()->clearLoyaltyPoints();
        showToastWithMessage(std::string("Loyalty points cleared. You can't use Loyalty and Voucher together"));
    }
    rebuild();
}

void PaymentDetailsViewController::savedCardChosen(const SavedCard& card) {
    auto model = viewModel();
    model->cvvForSelectedCard = std::nullopt;
    model->selectedCard = card;
    rebuild();
    hostRoute->send([&] { model->getInstallmentPlans(); });
}

void PaymentDetailsViewController::showTransactionPurposes() {
    auto weak = weakAs<PaymentDetailsViewController>();
    PickerViewController::show(sharedAs<BaseViewController>(),
                               {std::string("Fund my own wallet"), std::string("Business to provide"),
                                std::string("Business to provide"), std::string("Business to provide")},
                               std::nullopt, [weak](const std::string& text, int) {
                                   if (auto self = weak.lock()) self->viewModel()->avlTransactionPurpose.setValue(text);
                               });
    viewModel()->transactionPurposesTapped.setValue(false);
}

// ---- Merchant arrival: loyalty profile and courier ----

void PaymentDetailsViewController::merchantArrived(const std::shared_ptr<Merchant>& merchant) {
    rebuild();
    // Every record reaches the host, the empty one the checkout starts with too: that first call
    // runs while the screen loads, and a host already listening then (Continue after the
    // checkout's Back, the checkout the mode launcher's shipping branch opens) hears it before the
    // merchant that arrives. It starts no look-up: it has no payment methods and no merchant data.
    hostRoute->success(std::any(merchant));
    if (!merchant) return;
    // The look-ups the merchant's answer starts are this checkout's launch's, whatever the host
    // launched while it was awaited. They start on the turn after the host's callback (queued
    // just now), so that a host closing the library inside it gets none of them: the queued work
    // runs for this launch, and sends no read once it is closed.
    platform::MainQueue::shared().async([weak = weakAs<PaymentDetailsViewController>(), merchant] {
        auto self = weak.lock();
        if (!self) return;
        self->hostRoute->send([&] {
            self->getCustomerDataIfNeeded(merchant->paymentMethods);
            if (merchant->merchantData && merchant->shippingStatus != MerchantConstants::NO_SHIPPMENT) self->fireCourierRequest();
        });
    });
}

std::shared_ptr<PaymentMethods> PaymentDetailsViewController::isLoyaltyAccountExist(
    const std::optional<std::vector<std::shared_ptr<PaymentMethods>>>& paymentMethods) {
    if (!paymentMethods) return nullptr;
    for (const auto& method : *paymentMethods)
        if (method && method->code == rawValue(PaymentMethod::loyalty)) return method;
    return nullptr;
}

void PaymentDetailsViewController::getCustomerDataIfNeeded(
    const std::optional<std::vector<std::shared_ptr<PaymentMethods>>>& paymentMethods) {
    if (!paymentMethods || !isLoyaltyAccountExist(paymentMethods)) return;
    if (VorekSDKConfigurationManager::shared()->isAnonymousUser()) return;
    viewModel()->fetchCustomerInfo();
}

void PaymentDetailsViewController::fireCourierRequest() {
    auto model = viewModel();
    auto weak = weakAs<PaymentDetailsViewController>();
    auto rebuildLater = [weak] {
        if (auto self = weak.lock()) self->rebuild();
    };
    const auto type = model->serviceType;
    if (type == rawValue(ServiceTypeCode::pickup) || type == rawValue(ServiceTypeCode::dineIn)) {
        model->fetchCourierForPickupServiceType(rebuildLater);
        return;
    }
    if (!model->isSDKGivenAddress()) return;
    model->controllerType = ControllerType::paymentWithAddress;
    model->selectSDKGivenAddress();
    if (type == rawValue(ServiceTypeCode::delivery) && model->address)
        model->fetchCourierForDeliveryServiceType(model->address, rebuildLater);
}

// ---- Confirm and prompts ----

std::string PaymentDetailsViewController::shownCharge() {
    std::string shown = viewModel()->showsVoucher() ? "voucher\n" : "";
    for (const auto& section : viewModel()->sectionViewModels.value()) {
        if (!section) continue;
        for (const auto& row : section->rowViewModels)
            if (std::dynamic_pointer_cast<PaymentBreakupCellViewModel>(row)) shown += row->rowDescription() + "\n";
    }
    return shown;
}

std::string PaymentDetailsViewController::workedOutCharge() {
    std::string worked = viewModel()->showsVoucher() ? "voucher\n" : "";
    for (const auto& row : controller()->getPaymentBreakUpsVM()) worked += row->rowDescription() + "\n";
    return worked;
}

void PaymentDetailsViewController::confirmPaymentButtonAction(const std::shared_ptr<platform::Object>&) {
    auto model = viewModel();
    // One order is paid once: while a charge of it (or its 3-D Secure step, closed or not) may
    // still be taking the money, and once it is paid or its payment is unknown, Confirm charges
    // nothing and says why.
    switch (model->orderStanding()) {
    case OrderLedger::Standing::free: break;
    case OrderLedger::Standing::onItsWay:
        showToastWithMessage(Localized::getString("payment_still_being_confirmed"));
        return;
    case OrderLedger::Standing::paid:
        showToastWithMessage(Localized::getString("order_already_paid"));
        return;
    case OrderLedger::Standing::unknown:
        showToastWithMessage(Localized::getString("payment_outcome_unknown"));
        return;
    }
    // The customer confirms the break-up on screen: when ending an edit (points still being
    // typed) refuses the entry or changes the break-up, this tap only shows the refusal or the
    // new break-up, and the next pays what is then shown.
    const std::string confirmed = shownCharge();
    const std::size_t refusals = controller()->refusedPointsEntries;
    endEditing(true);
    if (controller()->refusedPointsEntries != refusals || shownCharge() != confirmed) return;
    // The figures worked out afresh (the host keeps its cart lines and may have changed one since
    // the break-up was built): a figure that differs is shown first, and only the next tap pays it.
    // What a look-up worked out for the old sub-total goes with it (also when its answer came
    // after the change): the ValU verification and its tenures, whose code field shows again so
    // that the customer verifies the figure shown, and the installment plan chosen from tiles
    // priced for the old amount.
    if (workedOutCharge() != confirmed || model->keepsFiguresOfAnotherAmount()) {
        if (model->letGoOfFiguresOfAnotherAmount()) controller()->valuCustomerCodeRowVM = nullptr;
        rebuild();
        return;
    }
    ShippingInfo::shared()->setSelectedCourier(model->courier);
    if (model->selectedPaymentMethod && model->selectedPaymentMethod->code == rawValue(PaymentMethod::loyalty)) {
        auto profile = LoyaltyInfo::shared()->customerInfo();
        auto account = profile ? profile->getLoyaltyAccount() : std::nullopt;
        const std::string text = account && account->monetaryValue ? *account->monetaryValue : std::string("0");
        double balance = 0;
        try {
            std::size_t used = 0;
            balance = std::stod(text, &used);
            if (used != text.size()) balance = 0;
        } catch (...) {
            balance = 0;
        }
        if (balance < model->getTotalAmount()) {
            showToastWithMessage(std::string("You don't have enough balance"));
            return;
        }
    }
    auto builder = controller();
    auto cardRow = builder->creditCardNumberRowVM;
    const bool typedCvv = cardRow && cardRow->cvv;
    auto weak = weakAs<PaymentDetailsViewController>();
    model->validatePaymentMethod({.mobileNumberRowVM = builder->mobileNumberRowVM,
                                  .valuCustomerCodeRowVM = builder->valuCustomerCodeRowVM,
                                  .cvvForSelectedCard = model->cvvForSelectedCard,
                                  .valUOtp = model->otpForValUPayment,
                                  .creditCardNumberRowVM = builder->creditCardNumberRowVM},
                                 [weak](const std::string& code) {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     if (code == rawValue(PaymentMethod::card)) self->showTextFieldToEnterCVV();
                                     else if (code == rawValue(PaymentMethod::valu))
                                         self->showTextFieldToEnterValUPaymentOTP();
                                 });
    // A sent charge takes the typed CVV with it; the card row shows it gone at once, so that a
    // customer paying again types it again instead of confirming a field that only looks filled.
    if (typedCvv && cardRow == builder->creditCardNumberRowVM && !cardRow->cvv) rebuild();
}

namespace {

/// The short-code prompt of the confirm flow: secure entry, the answer kept only for OK with more
/// than two characters.
TextFieldAlertRequest codePrompt(const std::string& messageKey, std::function<void(const std::string&)> accepted) {
    return {.message = Localized::getString(messageKey),
            .placeHolder = Localized::getString("enter_title"),
            .keyBoardType = platform::KeyboardType::numberPad,
            .isSecureTextEntry = true,
            .options = {Localized::getString("cancel_title"), Localized::getString("ok_title")},
            .completion = [accepted = std::move(accepted)](int index, std::string text) {
                if (index == 1 && characterCount(text) > 2) accepted(text);
            }};
}

} // namespace

void PaymentDetailsViewController::showTextFieldToEnterCVV() {
    auto weak = weakAs<PaymentDetailsViewController>();
    showAlertWithTextField(codePrompt("enter_cvv", [weak](const std::string& cvv) {
        auto self = weak.lock();
        if (!self) return;
        self->viewModel()->cvvForSelectedCard = cvv;
        self->confirmPaymentButtonAction(self);
    }));
}

void PaymentDetailsViewController::showTextFieldToEnterValUPaymentOTP() {
    auto weak = weakAs<PaymentDetailsViewController>();
    showAlertWithTextField(codePrompt("enter_valu_otp", [weak](const std::string& otp) {
        auto self = weak.lock();
        if (!self) return;
        self->viewModel()->otpForValUPayment = otp;
        self->confirmPaymentButtonAction(self);
    }));
}

void PaymentDetailsViewController::getValUInstallments() {
    endEditing(true);
    auto row = controller()->valuCustomerCodeRowVM;
    auto code = row ? row->inputValue : std::nullopt;
    if (code && code->find_first_not_of(" \t\r\n") != std::string::npos) {
        hostRoute->send([&] { viewModel()->getValUInstallments(*code); });
        return;
    }
    showToastWithMessage(Localized::getString("enter_valuCustomerCode"));
}

void PaymentDetailsViewController::validateCouponCode(const std::string& code) {
    viewModel()->promoCode = code;
    hostRoute->send([&] { viewModel()->validatePromoCode(code); });
}

void PaymentDetailsViewController::removeVoucher() { viewModel()->removeVoucher(); }

// ---- Charge results ----

void PaymentDetailsViewController::handlePayBySelectedCardResponse(const std::shared_ptr<PaymentChargeResponse>& response) {
    if (response && response->nextAction) show3DsAuthView(response);
    else showReceiptScreen(response);
}

void PaymentDetailsViewController::showPayByReferenceNumberResponse(const std::shared_ptr<PaymentChargeResponse>& response) {
    showReceiptScreen(response);
}

void PaymentDetailsViewController::showReceiptScreen(const std::shared_ptr<PaymentChargeResponse>& response) {
    endPaymentOver(sharedAs<platform::ViewController>(), hostRoute, response);
}

// ---- Card sub-flows and other actions ----

void PaymentDetailsViewController::showSavedCards() {
    if (chooseCardView) return;
    auto weak = weakAs<PaymentDetailsViewController>();
    // The sheet asks for this launch's saved cards as it is made.
    hostRoute->send([&] {
        ChooseCardView::createView({.frame = view()->frame(),
                                    .completionBlock = [weak](std::shared_ptr<ChooseCardView> sheet) {
                                        auto self = weak.lock();
                                        if (!self || !sheet) return;
                                        self->chooseCardView = sheet;
                                        sheet->setFrame(self->view()->frame());
                                        self->view()->addSubview(sheet);
                                    },
                                    .errorBlock = [](std::shared_ptr<VorekError>) {},
                                    .selectedCard = [weak](SavedCard card) {
                                        if (auto self = weak.lock()) self->viewModel()->selectedCardObserver.onNext(card);
                                    },
                                    .selectAddNewCard = [weak] {
                                        if (auto self = weak.lock()) self->addCardButtonAction(ViewControllerType::addCard);
                                    },
                                    .selectDismissView = [weak] {
                                        if (auto self = weak.lock()) self->chooseCardView = nullptr;
                                    }});
    });
}

void PaymentDetailsViewController::addCardButtonAction(ViewControllerType mode) {
    auto screen = instantiateScene<AddCardViewController>(StoryBoard::cardDetails, ViewControllerIdentifier::addCard);
    if (!screen) return;
    screen->viewModel()->controllerType = mode;
    screen->hostRoute = hostRoute;
    auto weak = weakAs<PaymentDetailsViewController>();
    screen->showAddNewCardView({.successBlock = [] {},
                                .errorBlock = [](std::shared_ptr<VorekError>) {},
                                .addedNewCard = [weak](SavedCard card) {
                                    if (auto self = weak.lock()) self->cardAdded(card);
                                },
                                .dismissBlock = [] {}});
    present(screen, true);
}

void PaymentDetailsViewController::cardAdded(const SavedCard& card) {
    if (!chooseCardView) {
        viewModel()->selectedCardObserver.onNext(card);
        return;
    }
    // Kept in the sheet's own list at once, so a second card added before the sheet redraws
    // is listed together with this one.
    auto sheetModel = chooseCardView->viewModel();
    auto cards = sheetModel->savedCards;
    cards.push_back(card);
    sheetModel->savedCards = cards;
    sheetModel->cards.onNext(cards);
    // The chooser opens again from the run's cached list: the card stays in it for this checkout.
    auto service = CardInfo::shared();
    if (auto cached = service->savedCards()) {
        cached->push_back(card);
        service->setSavedCards(std::move(cached));
    }
}

void PaymentDetailsViewController::showLinkMirtalsCard() {
    auto weak = weakAs<PaymentDetailsViewController>();
    DeletePopUpViewController::show(sharedAs<BaseViewController>(),
                                    {.title = std::string("Mirtal's Cash Balance"),
                                     .message = std::string("You can link your mirtals card now"),
                                     .buttonTitle = std::string("Link My Mirtal's Card Now"),
                                     .didTappedButton = [weak] {
                                         auto self = weak.lock();
                                         if (self && self->controller()->goToLinkMirtalsCardView)
                                             self->controller()->goToLinkMirtalsCardView();
                                     }},
                                    nullptr);
}

void PaymentDetailsViewController::changeAddressAction() {
    auto model = viewModel();
    if (model->address && model->controllerType != ControllerType::paymentMethods)
        backButtonAction(sharedAs<platform::Object>());
}

void PaymentDetailsViewController::backButtonAction(const std::shared_ptr<platform::Object>&) {
    BaseViewController::backButtonAction();
    viewModel()->courier = nullptr;
    viewModel()->clearLoyaltyPoints();
    viewModel()->endVoucher();
}

// ---- 3-D Secure step and hand-off ----

namespace {
const std::string kReceiptScene = "PaymentReceiptViewController";
const std::string kQRCodeScene = "QRCodeViewController";
} // namespace

void PaymentDetailsViewController::show3DsAuthView(const std::shared_ptr<PaymentChargeResponse>& response) {
    std::string address;
    if (response && response->nextAction && response->nextAction->redirectUrl) address = *response->nextAction->redirectUrl;
    auto panel = Authentication3DSView::fromNib();
    if (!panel) {
        // No step can show: the order's hold goes with the answer that asked for it.
        viewModel()->holdChargesForStep();
        return;
    }
    auto frame = view()->frame();
    panel->setFrame(platform::Rect(0, frame.origin.y + frame.size.height, frame.size.width, frame.size.height));
    view()->addSubview(panel);
    platform::View::animate(0.3, [panel, frame] {
        panel->setFrame(platform::Rect(0, 0, frame.size.width, frame.size.height));
    });
    auto hold = viewModel()->holdChargesForStep();
    // A new step: its first result counts, whatever the panel reports afterwards.
    auto step = std::make_shared<ThreeDSStep>(ThreeDSStep{viewModel()->chargedOrderReference(), response});
    auto settle = viewModel()->settlesOrder();
    auto weak = weakAs<PaymentDetailsViewController>();
    auto route = hostRoute;
    // The issuer's return is the charge's outcome, a record like any charge answer: it reaches
    // this launch also when it lands after the step or the checkout was closed. It ends the
    // payment where the customer stands (the receipt, over whichever screen of the launch shows),
    // so she is not asked to pay again; once the launch shows nothing, a payment goes to the host.
    std::function<void(PaymentChargeResponse)> returned;
    std::function<void(std::shared_ptr<VorekError>)> unreadable;
    std::function<void(std::shared_ptr<VorekError>)> lost;
    route->record([&] {
        returned = LaunchRun::answerFor(std::function<void(PaymentChargeResponse)>([weak, route, step, settle](PaymentChargeResponse result) {
            if (step->answered) return;
            step->answered = true;
            const bool paid = step->isPaidBy(result);
            if (paid) settle(OrderLedger::Standing::paid);
            if (auto self = weak.lock()) self->threeDSResult(*step, result);
            else if (paid) endPaymentWhereCustomerStands(route, std::make_shared<PaymentChargeResponse>(result));
        }), "3-D Secure return");
        unreadable = LaunchRun::answerFor(std::function<void(std::shared_ptr<VorekError>)>([weak, step](std::shared_ptr<VorekError> failure) {
            if (step->answered) return;
            step->answered = true;
            if (auto self = weak.lock()) self->threeDSUnreadable(failure);
        }), "3-D Secure return");
        // The issuer took the page's request and its answer never came: nobody charges the order
        // again until the merchant knows, the customer reads why, and the host hears it once.
        lost = LaunchRun::answerFor(std::function<void(std::shared_ptr<VorekError>)>([weak, route, step, settle](std::shared_ptr<VorekError> failure) {
            if (step->answered) return;
            step->answered = true;
            settle(OrderLedger::Standing::unknown);
            auto self = weak.lock();
            if (self && self->isViewInWindow()) showToastWithMessage(failure ? failure->message() : std::nullopt);
            route->error(failure);
        }), "3-D Secure page");
    });
    panel->loadWebView({.url = address,
                        // The panel's own failure, told to the customer only (a page that fails to
                        // load is none: the step stays as it is, its close button the way out).
                        .error = [weak](std::shared_ptr<VorekError> failure) {
                            auto self = weak.lock();
                            if (self && self->isViewInWindow())
                                showToastWithMessage(failure ? failure->message() : std::nullopt);
                        },
                        .success = std::move(returned),
                        .unreadable = std::move(unreadable),
                        .lost = std::move(lost),
                        .userDidCancel = nullptr,
                        // Until the step is over, closed or not, no other charge of the order starts.
                        .heldWhileOnItsWay = std::move(hold)});
}

void PaymentDetailsViewController::threeDSResult(const ThreeDSStep& step, const PaymentChargeResponse& result) {
    // A return for another order or another charge is no payment of this one.
    const bool paid = step.isPaidBy(result);
    if (!isViewInWindow()) {
        // The checkout left the window as the step ended (the host closed it, or the customer
        // went back): a payment ends where she stands, and nothing shows when there was none.
        if (paid) {
            viewModel()->stepPaid();
            endPaymentWhereCustomerStands(hostRoute, std::make_shared<PaymentChargeResponse>(result));
        }
        return;
    }
    if (result.statusCode != 200) {
        showToastWithMessage(result.statusDescription);
        return;
    }
    if (!paid) {
        showToastWithMessage(Localized::getString("payment_failed"));
        return;
    }
    viewModel()->stepPaid();
    showReceiptScreen(std::make_shared<PaymentChargeResponse>(result));
}

void PaymentDetailsViewController::threeDSUnreadable(const std::shared_ptr<VorekError>& failure) {
    // A return without a status says nothing sure of the charge, which the gateway may have
    // taken once the payer authenticated: the customer reads the return's own description (or
    // that it could not be read) and may pay again; the host hears nothing of it.
    if (isViewInWindow()) showToastWithMessage(failure ? failure->message() : std::nullopt);
}

bool PaymentDetailsViewController::ThreeDSStep::isPaidBy(const PaymentChargeResponse& result) const {
    if (result.statusCode != 200) return false;
    // Only a value the return carries can name another order or charge; a gateway that leaves
    // one out says nothing against this one.
    auto present = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    if (present(result.merchantRefNumber) && *result.merchantRefNumber != orderReference) return false;
    const std::optional<std::string> sent = charge ? charge->referenceNumber : std::nullopt;
    return !present(sent) || !present(result.referenceNumber) || *sent == *result.referenceNumber;
}

void PaymentDetailsViewController::endPaymentOver(const std::shared_ptr<platform::ViewController>& over,
                                                  const std::shared_ptr<HostRoute>& route,
                                                  const std::shared_ptr<PaymentChargeResponse>& response) {
    if (!SDKInitializeModel::shared()->skipReceipt.value_or(true)) {
        if (auto receipt = instantiateScene<PaymentReceiptViewController>(StoryBoard::merchant, kReceiptScene)) {
            receipt->viewModel()->paymentChargeResponse = response;
            receipt->hostRoute = route;
            over->present(receipt, true);
            if (receipt->isBeingPresented()) return;
        }
        // The receipt cannot show (`over` presents another screen): the payment ends as a
        // skipped receipt ends it, so it still reaches the host, once.
    }
    route->success(response ? std::any(response) : std::any());
    auto view = over->viewIfLoaded();
    auto window = view ? view->window() : nullptr;
    auto root = window ? window->rootViewController() : nullptr;
    if (root && root->presentedViewController()) root->dismiss(true);
}

void PaymentDetailsViewController::endPaymentWhereCustomerStands(const std::shared_ptr<HostRoute>& route,
                                                                 const std::shared_ptr<PaymentChargeResponse>& response) {
    // The launch's top screen: what its first screen presents, and a navigation's top screen.
    auto top = route->isLive() ? route->firstScreen() : nullptr;
    while (top) {
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(top);
        auto next = top->presentedViewController();
        if (!next && navigation) next = navigation->topViewController();
        if (!next) break;
        top = next;
    }
    if (!top) {
        route->success(std::any(response));
        return;
    }
    endPaymentOver(top, route, response);
}

void PaymentDetailsViewController::showQRCodeScreen(const std::shared_ptr<PaymentChargeResponse>& response) {
    auto screen = instantiateScene<QRCodeViewController>(StoryBoard::merchant, kQRCodeScene);
    if (!screen) return;
    screen->viewModel()->paymentChargeResponse = response;
    screen->hostRoute = hostRoute;
    present(screen, true);
}


} // namespace vorek
