#pragma once
// The checkout's table: turns the checkout view model's state into sections of rows (address,
// courier, scheduled time, payment methods with their follow-up rows, wallet options, points,
// voucher, AVL fields and the amount break-up), rebuilt whole on every change and published on
// the view model's `sectionViewModels`. Row input comes back through the callbacks below, which
// the checkout screen installs; the rows whose typed text the screen reads later are kept.
#include "sdk/checkout/PaymentDetailsViewModel.hpp"
#include "sdk/checkout/cells/AVLFieldsCellViewModel.hpp"
#include "sdk/checkout/cells/AddVoucherCellViewModel.hpp"
#include "sdk/checkout/cells/CreditCardTableCellViewModel.hpp"
#include "sdk/checkout/cells/InstallmentsCellViewModel.hpp"
#include "sdk/checkout/cells/PaymentBreakupCellViewModel.hpp"
#include "sdk/checkout/cells/PointsToRedeemCellViewModel.hpp"
#include "sdk/checkout/cells/ScheduledTimeCellViewModel.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/checkout/cells/VoucherAppliedCellViewModel.hpp"
#include "sdk/checkout/cells/WalletPaymentOptionsCellViewModel.hpp"
#include "sdk/checkout/cells/valUInstallmentsCellViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorek {

class PaymentDetailsController : public TableBuilder, public std::enable_shared_from_this<PaymentDetailsController> {
public:
    using Rows = std::vector<std::shared_ptr<RowViewModel>>;

    explicit PaymentDetailsController(std::shared_ptr<PaymentDetailsViewModel> viewModel =
                                          std::make_shared<PaymentDetailsViewModel>());

    const std::shared_ptr<PaymentDetailsViewModel> viewModel;

    // ---- Callbacks the checkout screen installs ----
    std::function<void()> goBack;
    std::function<void(const std::shared_ptr<PaymentMethods>&)> didSelectPaymentMethod;
    std::function<void(const std::shared_ptr<PaymentMethods>&)> shouldLinkMirtalsCard;
    std::function<void()> goToLinkMirtalsCardView;
    std::function<void()> cardOptionsSelected;
    std::function<void(bool)> toggleRedeemPointsAction;

    // ---- The rows last built whose input is read later ----
    std::shared_ptr<AddVoucherCellViewModel> addVoucherCellViewModel;
    std::shared_ptr<VoucherAppliedCellViewModel> voucherAppliedCellViewModel;
    std::shared_ptr<PointsToRedeemCellViewModel> pointsToRedeemCellViewModel;
    std::shared_ptr<AVLFieldsCellViewModel> avlFieldsCellViewModel;
    /// How many of the customer's points entries the redeem-points row refused so far.
    std::size_t refusedPointsEntries = 0;

    std::function<void(const std::string&)> validateCouponAction;
    std::function<void(const std::string&)> validateEnteredLoyaltyValue;
    std::function<void()> removeVoucherAction;
    std::shared_ptr<TextInputCellViewModel> mobileNumberRowVM;
    std::shared_ptr<TextInputCellViewModel> valuCustomerCodeRowVM;
    std::function<void()> getValUInstallmentsList;
    std::shared_ptr<CreditCardTableCellViewModel> creditCardNumberRowVM;
    std::function<void()> didSelectChangeAddress;

    /// The reuse identifier of the cell for `row`; a row class the builder never makes stops the
    /// program with "Unexpected view model type: ...".
    std::string cellIdentifier(const std::shared_ptr<RowViewModel>& row) override;
    /// `textOnly`: the plain header; `textWithArrow`: the redeem-points header; `noText`: a white
    /// view; otherwise none.
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& section) override;
    /// Fixed heights for the plan strips (160 bank, 150 ValU), card entry (110) and the courier
    /// (105); every other row sizes itself.
    double heightForRow(const SectionViewModel& section, const RowViewModel& row) override;
    /// Forgets per-method input before another method is stored as selected: the ValU code row
    /// for ValU, the saved card's CVV always.
    virtual void resetSelectedPaymentMethod(const std::shared_ptr<PaymentMethods>& paymentMethod);
    /// Rebuilds every section from the view model and publishes them once.
    void buildViewModels() override;
    virtual SectionModel getPaymentMethodSectionModel();

    // ---- Payment-method rows ----
    virtual Rows getPaymentMethodsVM();

    // ---- Input and plan rows ----
    virtual std::vector<std::shared_ptr<WalletPaymentOptionsCellViewModel>> getWalletPaymentOptionsRowVM();
    virtual std::vector<std::shared_ptr<TextInputCellViewModel>> addPhoneNumberRowVM();
    virtual SectionModel getRedeemPointsSectionModel();
    virtual SectionModel getAddVoucherSectionModel();
    virtual SectionModel getAvlFieldsSectionModel();
    virtual std::shared_ptr<TextInputCellViewModel> valuCustomerCode();
    virtual std::shared_ptr<valUInstallmentsCellViewModel> getValUInstallmentPlans();
    virtual std::shared_ptr<InstallmentsCellViewModel> getInstallmentPlans();
    virtual std::shared_ptr<RowViewModel> getAddCardRowVM();
    virtual std::vector<std::shared_ptr<PointsToRedeemCellViewModel>> getRedeemPointsVM();
    virtual std::vector<std::shared_ptr<AddVoucherCellViewModel>> getAddVoucherVM();
    virtual std::vector<std::shared_ptr<VoucherAppliedCellViewModel>> getVoucherAppliedVM();
    virtual std::vector<std::shared_ptr<AVLFieldsCellViewModel>> getAvlFieldsVM();

    // ---- Amount rows ----
    virtual std::vector<std::shared_ptr<PaymentBreakupCellViewModel>> getPaymentBreakUpsVM();

    /// Not used by the build.
    virtual SectionModel getScheduledTimeSectionModel();
    virtual std::vector<std::shared_ptr<ScheduledTimeCellViewModel>> getScheduledTimeRowVM();

private:
    std::shared_ptr<RowViewModel> getPaymentAddress();
    std::shared_ptr<RowViewModel> getCourierPaymentAddress();
    std::weak_ptr<PaymentDetailsController> weakSelf();
    /// Starts afresh with each choice of payment method (see `balanceWarningShown` of the points row).
    std::shared_ptr<bool> balanceWarningShown_ = std::make_shared<bool>(false);
};

} // namespace vorek
