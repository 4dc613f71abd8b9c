/*
 * Decides what the payment table holds: its sections and their order, rows, cells, header views
 * and heights. buildViewModels asks a getter for each section's rows and publishes the finished
 * list on the view model. Taps come back through handlers set on the rows, which write to the view
 * model or call the callbacks set on the controller. Most row objects are replaced at each build,
 * so typed input that must survive is read from the row members kept here. The handlers hold the
 * controller weakly, so it must be owned by a shared pointer.
 */
#include "sdk/checkout/PaymentDetailsController.hpp"

#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"
#include "sdk/checkout/HeaderRedeemPoints.hpp"
#include "sdk/checkout/HeaderRedeemPointsViewModel.hpp"
#include "sdk/checkout/cells/AVLFieldsCell.hpp"
#include "sdk/checkout/cells/AddVoucherTableViewCell.hpp"
#include "sdk/checkout/cells/CreditCardTableViewCell.hpp"
#include "sdk/checkout/cells/InstallmentsTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentMethodTableViewCell.hpp"
#include "sdk/checkout/cells/PointsToRedeemTableViewCell.hpp"
#include "sdk/checkout/cells/valUInstallmentsTableViewCell.hpp"
#include "sdk/checkout/cells/CourierItemTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentAddressTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentBreakUpTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentMethodCellViewModel.hpp"
#include "sdk/checkout/cells/RoundedCornerCell.hpp"
#include "sdk/checkout/cells/ScheduledTimeTableViewCell.hpp"
#include "sdk/checkout/cells/VoucherAppliedTableViewCell.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

#include <cmath>

namespace vorek {
namespace {

// Gives a null method and a method without a code the same empty text, so callers can compare
// codes without checking the pointer first.
std::string codeOf(const std::shared_ptr<PaymentMethods>& method) {
    return method ? method->code.value_or("") : std::string();
}

// A vector of derived pointers does not convert to a vector of base pointers, so this copies the
// pointers into one; the row objects themselves stay shared.
template <class T>
PaymentDetailsController::Rows asRows(const std::vector<std::shared_ptr<T>>& list) {
    return PaymentDetailsController::Rows(list.begin(), list.end());
}

// Makes a section header with a title alone; the key is looked up in the localized texts.
SectionModel titled(const std::string& key) {
    return SectionModel(Localized::getString(key), std::nullopt, std::nullopt, nullptr);
}

} // namespace

PaymentDetailsController::PaymentDetailsController(std::shared_ptr<PaymentDetailsViewModel> viewModel)
    : viewModel(std::move(viewModel)) {
    // Each entry pairs a row class with the cell class that shows it. A new kind of row needs an
    // entry here or a branch in cellIdentifier, otherwise its lookup ends in unexpectedViewModel.
    catalogue_.add<PaymentMethodCellViewModel, PaymentMethodTableViewCell>();
    catalogue_.add<PointsToRedeemCellViewModel, PointsToRedeemTableViewCell>();
    catalogue_.add<PaymentBreakupCellViewModel, PaymentBreakUpTableViewCell>();
    catalogue_.add<InstallmentsCellViewModel, InstallmentsTableViewCell>();
    catalogue_.add<valUInstallmentsCellViewModel, valUInstallmentsTableViewCell>();
    catalogue_.add<CreditCardTableCellViewModel, CreditCardTableViewCell>();
    catalogue_.add<PaymentAddressCellViewModel, PaymentAddressTableViewCell>();
    catalogue_.add<CourierItemCellViewModel, CourierItemTableViewCell>();
    catalogue_.add<ScheduledTimeCellViewModel, ScheduledTimeTableViewCell>();
    catalogue_.add<RoundedCornerCellViewModel, RoundedCornerCell>();
    catalogue_.add<AddVoucherCellViewModel, AddVoucherTableViewCell>();
    catalogue_.add<VoucherAppliedCellViewModel, VoucherAppliedTableViewCell>();
    catalogue_.add<AVLFieldsCellViewModel, AVLFieldsCell>();
}

// Yields an empty pointer when no shared pointer owns the controller, and also during the
// constructor. Handlers made from it would then do nothing, so rows must be built after the
// controller has its owner.
std::weak_ptr<PaymentDetailsController> PaymentDetailsController::weakSelf() { return weak_from_this(); }

// The row must not be null, since it is dereferenced at once. The catalogue is asked first and the
// two exceptions come after it.
std::string PaymentDetailsController::cellIdentifier(const std::shared_ptr<RowViewModel>& row) {
    if (auto known = catalogue_.knownIdentifier(*row)) return *known;
    // Rows whose cells come with other screens: the screen registers their nibs.
    if (std::dynamic_pointer_cast<WalletPaymentOptionsCellViewModel>(row)) return "WalletPaymentOptionsTableViewCell";
    if (std::dynamic_pointer_cast<TextInputCellViewModel>(row)) return "TextInputTableViewCell";
    unexpectedViewModel(*row);
}

std::shared_ptr<platform::View> PaymentDetailsController::sectionView(const std::shared_ptr<SectionViewModel>& section) {
    // A section without a type has no header view, so null is a normal answer here and callers
    // must accept it.
    if (!section || !section->sectionType) return nullptr;
    switch (*section->sectionType) {
    case SectionType::textOnly: return ChoosePaymentMethodHeader::createView(section);
    case SectionType::textWithArrow: return HeaderRedeemPoints::createView(section);
    case SectionType::noText: {
        // The plain band takes its height from the section, for example 30 for the address and 50
        // for the rounded corner; the width of 375 is a starting size.
        auto view = std::make_shared<platform::View>(platform::Rect(0, 0, 375, section->sectionHeight));
        view->setBackgroundColor(platform::Color::white());
        return view;
    }
    case SectionType::addAddress: return nullptr;
    }
    return nullptr;
}

// Four kinds of row have a fixed height; the others are measured from their cell's content. The
// section plays no part in the choice.
double PaymentDetailsController::heightForRow(const SectionViewModel&, const RowViewModel& row) {
    if (dynamic_cast<const InstallmentsCellViewModel*>(&row)) return 160;
    if (dynamic_cast<const valUInstallmentsCellViewModel*>(&row)) return 150;
    if (dynamic_cast<const CreditCardTableCellViewModel*>(&row)) return 110;
    if (dynamic_cast<const CourierItemCellViewModel*>(&row)) return 105;
    return platform::TableView::automaticDimension;
}

void PaymentDetailsController::resetSelectedPaymentMethod(const std::shared_ptr<PaymentMethods>& paymentMethod) {
    // Forgetting the row also forgets the typed customer code, so the next build with valU
    // selected asks for the code again instead of showing plans.
    if (codeOf(paymentMethod) == rawValue(PaymentMethod::valu)) valuCustomerCodeRowVM = nullptr;
    // Cleared whichever method is passed, so a security code entered for one selection is not
    // carried into the next.
    viewModel->cvvForSelectedCard = std::nullopt;
}

// Rebuilds the whole table from the current state; the order of the pushes is the order on the
// screen. Call it after any change that affects which sections or rows are shown. It reads the
// view model throughout, so state must be settled before the call.
void PaymentDetailsController::buildViewModels() {
    auto& vm = *viewModel;
    PaymentDetailsViewModel::Sections sections;
    // The payment-methods screen leaves out the address and courier sections even when the view
    // model holds both.
    bool withAddress = vm.controllerType != ControllerType::paymentMethods;
    if (vm.address && withAddress)
        sections.push_back(makeSection({.rowViewModels = {getPaymentAddress()}, .isEnable = true, .sectionHeight = 30,
                                        .sectionType = SectionType::noText}));
    if (vm.courier && withAddress)
        sections.push_back(makeSection({.rowViewModels = {getCourierPaymentAddress()}, .isEnable = true,
                                        .sectionHeight = 30, .sectionType = SectionType::noText}));
    // A time that is no number has no date to show.
    if (const auto& time = SDKInitializeModel::shared()->scheduledTime; time && std::isfinite(time->timeIntervalSince1970))
        sections.push_back(makeSection({.rowViewModels = asRows(getScheduledTimeRowVM()), .isEnable = true,
                                        .sectionHeight = 30, .sectionType = SectionType::noText}));
    // Making these rows can itself call the selection callback for an anonymous user. Sections
    // that depend on the selected method must therefore come after this one.
    sections.push_back(makeSection({.rowViewModels = getPaymentMethodsVM(), .isEnable = true, .sectionHeight = 50,
                                    .sectionModel = getPaymentMethodSectionModel(), .sectionType = SectionType::textOnly}));

    // The selection may have changed while the method rows were made: read it afresh.
    std::string selected = codeOf(vm.selectedPaymentMethod);
    if (selected == rawValue(PaymentMethod::mWallet)) {
        // The fields left out of the initialiser take the defaults declared with the section's
        // parameters.
        sections.push_back(makeSection({.rowViewModels = asRows(getWalletPaymentOptionsRowVM()),
                                        .sectionType = SectionType::textOnly}));
        // The phone number row appears just for the notification option. With any other wallet
        // option the table has no number field, though the row from an earlier build remains in
        // its member.
        if (vm.selectedWalletPaymentMethod.value() == WalletPaymentMethods::notification)
            sections.push_back(makeSection({.rowViewModels = asRows(addPhoneNumberRowVM()), .sectionType = SectionType::textOnly}));
    }

    auto loyaltyAccount = vm.customerInfo.value().getLoyaltyAccount();
    // A balance of 0 still shows the section; a missing or negative balance hides it, as does a
    // state in which the view model does not redeem points.
    if (loyaltyAccount && loyaltyAccount->balance && *loyaltyAccount->balance >= 0 && vm.redeemsPoints())
        sections.push_back(std::make_shared<HeaderRedeemPointsViewModel>(asRows(getRedeemPointsVM()), true, 100,
                                                                         getRedeemPointsSectionModel(),
                                                                         SectionType::textWithArrow, nullptr));

    // One voucher section at most is shown: the entry field before a voucher is applied, the
    // applied voucher after. AVL and anonymous checkouts get neither.
    if (!vm.avlMode && !vm.anonymousMode) {
        if (!vm.isVoucherApplied.value())
            sections.push_back(makeSection({.rowViewModels = asRows(getAddVoucherVM()), .isEnable = true,
                                            .sectionHeight = 100, .sectionModel = getAddVoucherSectionModel(),
                                            .sectionType = SectionType::textOnly, .dimmed = vm.addVoucherDimmed}));
        else
            sections.push_back(makeSection({.rowViewModels = asRows(getVoucherAppliedVM()), .isEnable = true,
                                            .sectionHeight = 100, .sectionModel = getAddVoucherSectionModel(),
                                            .sectionType = SectionType::textOnly}));
    }
    if (vm.avlMode)
        sections.push_back(makeSection({.rowViewModels = asRows(getAvlFieldsVM()), .isEnable = true, .sectionHeight = 100,
                                        .sectionModel = getAvlFieldsSectionModel(), .sectionType = SectionType::textOnly}));
    sections.push_back(makeSection({.rowViewModels = {std::make_shared<RoundedCornerCellViewModel>(vm.cellBackgroundColor)},
                                    .isEnable = true, .sectionHeight = 50, .sectionType = SectionType::noText}));
    // Comes last so that its figures are computed after the method rows have settled the
    // selection.
    sections.push_back(makeSection({.rowViewModels = asRows(getPaymentBreakUpsVM()), .sectionType = SectionType::noText}));
    // Published in one step at the end, so observers of the sections do not see a half-built
    // table.
    vm.sectionViewModels.setValue(std::move(sections));
}

std::shared_ptr<RowViewModel> PaymentDetailsController::getPaymentAddress() {
    auto row = std::make_shared<PaymentAddressCellViewModel>(viewModel->address);
    // The controller's callback is looked up at the tap, not now, so it may be set or replaced
    // after the table is built. The weak pointer makes a late tap harmless once the controller is
    // gone.
    row->didSelectChangeAddress = [weak = weakSelf()] {
        if (auto self = weak.lock(); self && self->didSelectChangeAddress) self->didSelectChangeAddress();
    };
    return row;
}

std::shared_ptr<RowViewModel> PaymentDetailsController::getCourierPaymentAddress() {
    return std::make_shared<CourierItemCellViewModel>(viewModel->courier);
}

SectionModel PaymentDetailsController::getPaymentMethodSectionModel() { return titled("Choose Payment Method"); }

// Walks the merchant's methods in their given order and adds one row for each that can be offered,
// followed by the extra rows of the selected one. Without a merchant or a method list the result
// is empty. The walk has effects beyond its result: it sets names and balances on the shared
// method objects, may select a method and may note installment support.
PaymentDetailsController::Rows PaymentDetailsController::getPaymentMethodsVM() {
    auto& vm = *viewModel;
    Rows rows;
    auto merchant = vm.merchantInfo;
    // In AVL mode the list is narrowed to card methods before the walk. For card, wallet and cash
    // on delivery, just the card remains.
    if (vm.avlMode && merchant && merchant->paymentMethods) {
        std::vector<std::shared_ptr<PaymentMethods>> cards;
        for (auto& method : *merchant->paymentMethods)
            if (codeOf(method) == rawValue(PaymentMethod::card)) cards.push_back(method);
        merchant->paymentMethods = std::move(cards);
    }
    if (!merchant || !merchant->paymentMethods) return rows;
    // A copy: a selection handler may rebuild (and, in AVL mode, narrow the list) while we walk.
    auto methods = *merchant->paymentMethods;
    auto config = VorekSDKConfigurationManager::shared();
    auto weak = weakSelf();
    // Selection handler for the methods that have no follow-up step of their own.
    auto plainSelection = [weak](const std::shared_ptr<PaymentMethods>& method) {
        auto self = weak.lock();
        if (!self) return;
        // A new flag object is made instead of resetting the old one, so a points row already on
        // the screen keeps its own state. It is replaced before the callback, since the callback
        // may rebuild the table and the new points row copies this pointer.
        self->balanceWarningShown_ = std::make_shared<bool>(false);
        if (self->didSelectPaymentMethod) self->didSelectPaymentMethod(method);
    };
    // Adds one row that knows the current selection, so it can tell whether it is the chosen one.
    // The saved card is passed to the card row alone. cardAware picks the handler that can also
    // open the card options.
    auto methodRow = [&](const std::shared_ptr<PaymentMethods>& method, bool cardAware) {
        bool isCard = codeOf(method) == rawValue(PaymentMethod::card);
        auto row = std::make_shared<PaymentMethodCellViewModel>(method, vm.selectedPaymentMethod,
                                                                isCard ? vm.selectedCard : std::nullopt);
        if (!cardAware) {
            row->didSelectPaymentMethod = plainSelection;
        } else {
            row->didSelectPaymentMethod = [weak, isCard](const std::shared_ptr<PaymentMethods>& m) {
                auto self = weak.lock();
                if (!self) return;
                self->balanceWarningShown_ = std::make_shared<bool>(false);
                if (self->didSelectPaymentMethod) self->didSelectPaymentMethod(m);
                // Runs after the method has been selected. Anonymous users are excluded here; they
                // type a card into the form row added further down.
                if (isCard && !VorekSDKConfigurationManager::shared()->isAnonymousUser() && self->cardOptionsSelected)
                    self->cardOptionsSelected();
            };
        }
        rows.push_back(row);
    };
    for (auto& method : methods) {
        if (!method) continue;
        std::string code = codeOf(method);
        // An anonymous user with nothing selected gets the card chosen without a tap. This happens
        // before the card's row is made, so the row and the checks after it see the new selection.
        // Once the callback stores a selection, later builds skip this step.
        if (!vm.selectedPaymentMethod && code == rawValue(PaymentMethod::card) && config->isAnonymousUser() &&
            didSelectPaymentMethod)
            didSelectPaymentMethod(method);
        // Installments are not a row of their own: the method is recorded as a flag and its plans
        // appear under the card row.
        if (code == rawValue(PaymentMethod::installment)) {
            vm.isMerchantSupportsInstallments = true;
            continue;
        }
        // Read for each method, since the selection callback above may have changed state during
        // the walk.
        auto profile = vm.customerInfo.value();
        if (code == rawValue(PaymentMethod::loyalty) || code == rawValue(PaymentMethod::cashAccount)) {
            bool loyalty = code == rawValue(PaymentMethod::loyalty);
            auto account = loyalty ? profile.getLoyaltyAccount() : profile.getCashAccount();
            // A points or cash method is left out when the customer has no matching account.
            if (!account) continue;
            // The method objects are shared with the merchant's list, so the name and balance
            // written here are visible outside this table too.
            method->name = loyalty ? code : Localized::getString("mirtal_cash");
            method->balance = account->balance;
            methodRow(method, false);
            continue;
        }
        if (code == rawValue(PaymentMethod::cashOnDelivery)) {
            auto launchMerchant = SDKInitializeModel::shared()->merchant;
            // Cash is described by how the order reaches the customer: paid upon delivery for a
            // delivery merchant, and in store for any other service type or when no merchant was
            // given at launch.
            bool delivery = launchMerchant && launchMerchant->serviceType() == rawValue(ServiceTypeCode::delivery);
            method->name = Localized::getString(delivery ? "pay_upon_delivery" : "pay_in_store");
            methodRow(method, false);
            continue;
        }
        methodRow(method, true);
        // Read after the method's row and any automatic selection, so the extra rows below match
        // the selection as it is now.
        std::string selected = codeOf(vm.selectedPaymentMethod);
        if (code == rawValue(PaymentMethod::valu) && selected == rawValue(PaymentMethod::valu)) {
            // valU takes two steps in the same place. With no code typed the code field is shown;
            // once the kept row holds one, the next build shows the plans instead. The code row
            // then leaves the table but stays in its member, which is what keeps the table on the
            // second step.
            bool noCode = !valuCustomerCodeRowVM || valuCustomerCodeRowVM->inputValue.value_or("").empty();
            if (noCode) rows.push_back(valuCustomerCode());
            else rows.push_back(getValUInstallmentPlans());
        }
        if (code == rawValue(PaymentMethod::card) && selected == rawValue(PaymentMethod::card)) {
            // The two card extras are independent: an anonymous user with plans available gets the
            // entry form first and the plans under it.
            if (config->isAnonymousUser()) rows.push_back(getAddCardRowVM());
            if (!vm.installmentPlans.value().empty()) rows.push_back(getInstallmentPlans());
        }
    }
    return rows;
}

std::vector<std::shared_ptr<WalletPaymentOptionsCellViewModel>> PaymentDetailsController::getWalletPaymentOptionsRowVM() {
    auto row = std::make_shared<WalletPaymentOptionsCellViewModel>(Localized::getString("send_notification"),
                                                                   Localized::getString("scan_qr"),
                                                                   viewModel->selectedWalletPaymentMethod.value());
    // The view model owns the sections and through them this row, so a strong pointer in the
    // handler would form a cycle and keep them all alive.
    std::weak_ptr<PaymentDetailsViewModel> weakVM = viewModel;
    row->didSelectWalletPaymentType = [weakVM](WalletPaymentMethods option) {
        if (auto vm = weakVM.lock()) vm->selectedWalletPaymentMethod.setValue(option);
    };
    return {row};
}

std::vector<std::shared_ptr<TextInputCellViewModel>> PaymentDetailsController::addPhoneNumberRowVM() {
    // The number typed so far stays through every rebuild of the table.
    auto typed = mobileNumberRowVM ? mobileNumberRowVM->inputValue : std::nullopt;
    // The new row is kept in the member both for the next rebuild and so that the number can be
    // read from outside the table.
    mobileNumberRowVM = std::make_shared<TextInputCellViewModel>(Localized::getString("mobile_number"), std::move(typed),
                                                                 std::any(), platform::KeyboardType::phonePad, false,
                                                                 false, false);
    return {mobileNumberRowVM};
}

SectionModel PaymentDetailsController::getRedeemPointsSectionModel() { return titled("Redeem Points"); }
SectionModel PaymentDetailsController::getAddVoucherSectionModel() { return titled("Add Voucher"); }
SectionModel PaymentDetailsController::getAvlFieldsSectionModel() { return titled("User data"); }
SectionModel PaymentDetailsController::getScheduledTimeSectionModel() { return titled("Scheduled Time"); }

std::shared_ptr<TextInputCellViewModel> PaymentDetailsController::valuCustomerCode() {
    // Starts with an empty field. The method walk calls this just when no code is held, so no
    // typed code is lost by replacing the row.
    valuCustomerCodeRowVM = std::make_shared<TextInputCellViewModel>(Localized::getString("Valu Customer Code"),
                                                                     std::nullopt, std::any(),
                                                                     platform::KeyboardType::phonePad, false, false, true);
    valuCustomerCodeRowVM->didSelectRightButton = [weak = weakSelf()] {
        // The code itself is not passed along; it stays in the row's inputValue, held by
        // valuCustomerCodeRowVM.
        if (auto self = weak.lock(); self && self->getValUInstallmentsList) self->getValUInstallmentsList();
    };
    return valuCustomerCodeRowVM;
}

std::shared_ptr<valUInstallmentsCellViewModel> PaymentDetailsController::getValUInstallmentPlans() {
    double total = viewModel->getSubTotal();
    // Stays unset until an answer with a customer has arrived. The row is made all the same and
    // receives no plans.
    std::optional<std::vector<TenureList>> plans;
    if (auto& answer = viewModel->valUInstallmentsResponse.value(); answer && answer->valUCustomer)
        plans = answer->valUCustomer->tenureList;
    auto row = std::make_shared<valUInstallmentsCellViewModel>(std::move(plans), total);
    std::weak_ptr<PaymentDetailsViewModel> weakVM = viewModel;
    row->didSelectInstallmentPlan = [weakVM](const TenureList& plan) {
        // Stores the choice without rebuilding the table.
        if (auto vm = weakVM.lock()) vm->selectedValUInstallmentPlan = plan;
    };
    return row;
}

std::shared_ptr<InstallmentsCellViewModel> PaymentDetailsController::getInstallmentPlans() {
    double total = viewModel->getSubTotal();
    auto row = std::make_shared<InstallmentsCellViewModel>(viewModel->installmentPlans.value(), total);
    std::weak_ptr<PaymentDetailsViewModel> weakVM = viewModel;
    // The subtotal is captured when the row is made, so the stored amount is the one the plans
    // were shown for. If the row was built at 1000, a tap stores 1000 even if the subtotal has
    // changed since.
    row->didSelectInstallmentPlan = [weakVM, total](const InstallmentPlans& plan) {
        auto vm = weakVM.lock();
        if (!vm) return;
        vm->selectedInstallmentPlan = plan;
        vm->installmentPlanAmount = total;
    };
    return row;
}

std::shared_ptr<RowViewModel> PaymentDetailsController::getAddCardRowVM() {
    auto previous = creditCardNumberRowVM;
    // Copies the number, month, year and security code typed so far into the new row, so a rebuild
    // caused by another section does not empty the form. The first build has no earlier row and
    // starts blank.
    creditCardNumberRowVM = std::make_shared<CreditCardTableCellViewModel>(
        previous ? previous->cardNumber : std::nullopt, previous ? previous->month : std::nullopt,
        previous ? previous->year : std::nullopt, previous ? previous->cvv : std::nullopt);
    return creditCardNumberRowVM;
}

std::vector<std::shared_ptr<PointsToRedeemCellViewModel>> PaymentDetailsController::getRedeemPointsVM() {
    // Both text fields start empty at every build, unlike the card form above. The last argument
    // is true when a voucher is applied or the view model asks for the points row to be cleared.
    pointsToRedeemCellViewModel = std::make_shared<PointsToRedeemCellViewModel>(
        std::string(), std::string(), platform::KeyboardType::decimalPad, viewModel->getTotalAmount(),
        viewModel->selectedPaymentMethod,
        viewModel->isVoucherApplied.value() || viewModel->clearPointsRow);
    // The flag is shared by pointer, so a warning noted by this row is also known to the rows of
    // later builds until another method is selected.
    pointsToRedeemCellViewModel->balanceWarningShown = balanceWarningShown_;
    auto weak = weakSelf();
    pointsToRedeemCellViewModel->clearVoucher = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Every accepted amount, 0 too, ends the voucher; a field left over from a method with
        // points redeems nothing, and a voucher stays.
        if (!self->viewModel->redeemsPoints()) return;
        if (self->viewModel->isVoucherApplied.value())
            showToastWithMessage(std::string("Voucher cleared, You can't use Loyalty and Voucher together"));
        // The points' value, just written, is the discount now: ending the voucher keeps it. An
        // accepted 0 redeems nothing, so the voucher's discount goes with the voucher.
        if (LoyaltyInfo::shared()->loyaltyPointsMonetary().value_or(0) > 0) self->viewModel->endVoucher();
        else self->viewModel->removeVoucher();
        // Rebuilt last, once the voucher and discount are settled, so the voucher section and the
        // breakdown show the same state.
        self->buildViewModels();
    };
    // Passes the value on without a rebuild, unlike clearVoucher.
    pointsToRedeemCellViewModel->applyPointsDiscount = [weak](double value) {
        if (auto self = weak.lock()) self->viewModel->applyPointsDiscount(value);
    };
    // The count goes up by one for each refused entry. A reader can compare it before and after an
    // action to learn whether an entry was refused in between.
    pointsToRedeemCellViewModel->entryRefused = [weak] {
        if (auto self = weak.lock()) ++self->refusedPointsEntries;
    };
    return {pointsToRedeemCellViewModel};
}

std::vector<std::shared_ptr<AddVoucherCellViewModel>> PaymentDetailsController::getAddVoucherVM() {
    // The dimmed setting goes to the row as well as to the section, so that the field and its
    // header agree.
    addVoucherCellViewModel = std::make_shared<AddVoucherCellViewModel>(viewModel->addVoucherDimmed);
    addVoucherCellViewModel->validateCouponButtonAction = [weak = weakSelf()](const std::string& code) {
        if (auto self = weak.lock(); self && self->validateCouponAction) self->validateCouponAction(code);
    };
    return {addVoucherCellViewModel};
}

std::vector<std::shared_ptr<VoucherAppliedCellViewModel>> PaymentDetailsController::getVoucherAppliedVM() {
    // The discount is read now, so a changed voucher shows after the next build.
    voucherAppliedCellViewModel = std::make_shared<VoucherAppliedCellViewModel>(viewModel->getVoucherDiscount());
    voucherAppliedCellViewModel->removeVoucherButtonAction = [weak = weakSelf()] {
        if (auto self = weak.lock(); self && self->removeVoucherAction) self->removeVoucherAction();
    };
    return {voucherAppliedCellViewModel};
}

std::vector<std::shared_ptr<AVLFieldsCellViewModel>> PaymentDetailsController::getAvlFieldsVM() {
    avlFieldsCellViewModel = std::make_shared<AVLFieldsCellViewModel>();
    auto weak = weakSelf();
    // The amount rebuilds the table so that the breakdown is worked out again. The sender's name
    // and the purpose are stored without a rebuild, which leaves the fields undisturbed while they
    // are filled in.
    avlFieldsCellViewModel->saveAmount = [weak](double amount) {
        if (auto self = weak.lock()) {
            self->viewModel->avlAmount = amount;
            self->buildViewModels();
        }
    };
    avlFieldsCellViewModel->saveSenderName = [weak](const std::string& name) {
        if (auto self = weak.lock()) self->viewModel->avlSenderName = name;
    };
    avlFieldsCellViewModel->saveTransactionPurpose = [weak](const std::string& purpose) {
        if (auto self = weak.lock()) self->viewModel->avlTransactionPurpose.setValue(purpose);
    };
    avlFieldsCellViewModel->transactionPurposeTapped = [weak] {
        if (auto self = weak.lock()) self->viewModel->transactionPurposesTapped.setValue(true);
    };
    // Puts the chosen purpose back into the new row; without this, every rebuild would show the
    // field as if nothing had been chosen.
    if (!viewModel->avlTransactionPurpose.value().empty())
        avlFieldsCellViewModel->transactionPurposeText = viewModel->avlTransactionPurpose.value();
    return {avlFieldsCellViewModel};
}

// Lists the parts of the price and their total. The parts are read once at the top, so the rows
// and the total use the same figures.
std::vector<std::shared_ptr<PaymentBreakupCellViewModel>> PaymentDetailsController::getPaymentBreakUpsVM() {
    auto& vm = *viewModel;
    // The fees depend on the subtotal and so come after it. For a subtotal of 100.10, fees of
    // 2.50, delivery of 15.00, tax of 14.01 and a discount of 10.00, the total is 131.61 - 10.00 =
    // 121.61. Decimal arithmetic avoids the small errors that adding doubles would bring.
    double subtotal = vm.getSubTotal();
    double fees = vm.getVorekFees(subtotal);
    double tax = vm.getTax();
    double delivery = vm.getDeliveryfees();
    double discount = vm.getVoucherDiscount();
    // Each figure is in piastres already; so is their exact sum.
    double total = ((((DecimalAmount(subtotal) + DecimalAmount(fees)) + DecimalAmount(delivery)) + DecimalAmount(tax)) -
                    DecimalAmount(discount))
                       .roundedToMinorUnit();

    auto color = vm.cellBackgroundColor;
    auto merchant = SDKInitializeModel::shared()->merchant;
    auto serviceType = merchant ? merchant->serviceType() : std::nullopt;
    std::vector<std::shared_ptr<PaymentBreakupCellViewModel>> rows;
    auto amountRow = [&](const std::string& key, double price) {
        rows.push_back(std::make_shared<PaymentBreakupCellViewModel>(Localized::getString(key), price, false, color));
    };
    auto textRow = [&](const std::string& key, const std::optional<std::string>& text) {
        rows.push_back(std::make_shared<PaymentBreakupCellViewModel>(Localized::getString(key), text, false, color));
    };
    // True for an ordinary checkout; AVL and anonymous checkouts leave out the branch and show the
    // redeemed row just when there is a discount.
    bool plain = !vm.avlMode && !vm.anonymousMode;
    if (plain && merchant && merchant->branch()) textRow("branch", merchant->branch());
    // A discount taken off the total always shows, so that the rows add up.
    if (plain || discount != 0) amountRow("redeemed", discount);
    if (serviceType) textRow("serviceType", serviceType);
    amountRow("subtotal", subtotal);
    // One delivery figure appears under one of two labels: delivery fees for a delivery order,
    // pick-up fees for pickup or dine-in. An unset service type equals none of these, so it adds
    // neither row.
    if (vm.courier && serviceType == rawValue(ServiceTypeCode::delivery)) amountRow("deliveryFees", delivery);
    if (vm.courier && (serviceType == rawValue(ServiceTypeCode::pickup) || serviceType == rawValue(ServiceTypeCode::dineIn)))
        amountRow("pickUpFees", delivery);
    // Tax and fees of 0 get no row, while the subtotal and the total are listed at any value.
    if (tax > 0) amountRow("tax", tax);
    if (fees > 0) amountRow("Vorek Fees", fees);
    amountRow("total", total);
    return rows;
}

std::vector<std::shared_ptr<ScheduledTimeCellViewModel>> PaymentDetailsController::getScheduledTimeRowVM() {
    // Reads the launch settings directly; buildViewModels has already checked that a time is set
    // and is a finite number.
    return {std::make_shared<ScheduledTimeCellViewModel>(SDKInitializeModel::shared()->scheduledTime)};
}

} // namespace vorek
