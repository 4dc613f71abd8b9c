#pragma once
// The voucher-creation screen, the scene "CreateVoucherViewController" of the "CreateVoucher"
// storyboard: the customer's point total and the program's voucher offers; tapping an offer buys
// it with the loyalty account, and the bought voucher's coupon code is shown in a pop-up to copy.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/loyalty/VoucherSubmitionResponse.hpp"
#include "sdk/loyalty/screens/CreateVoucherController.hpp"
#include "sdk/ui_base/BaseViewController.hpp"
#include "sdk/ui_base/IntrinsicTableView.hpp"

#include <memory>
#include <optional>

namespace vorek {

class CreateVoucherViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::weak_ptr<platform::Label> labelHeader;
    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<IntrinsicTableView> tableView;

    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// The builder's view model.
    virtual std::shared_ptr<LoyaltyViewModel> viewModel();
    /// The table builder, made on first use with a view model of its own.
    virtual std::shared_ptr<CreateVoucherController> controller();
    virtual void setupTheme();
    virtual void setUpScreenView();
    virtual void setupBinding();
    virtual void registerCells();
    /// Shows the coupon-code pop-up for the purchase's payment record. Its discount reads as a
    /// percentage unless the offer bought was an amount, which reads with its currency.
    virtual void showCouponCode(const std::shared_ptr<PmtInfoValDataModel>& record);

    void loadView() override;
    void viewDidLoad() override;

private:
    /// Buys `offer` with the customer's loyalty account.
    void buy(const ProgramVouchersModel& offer);
    void handlePurchase(const std::shared_ptr<VoucherSubmitionResponse>& response);

    /// The offer of the purchase last started: whether its voucher is a percentage or an amount.
    std::optional<ProgramVouchersModel> purchasedOffer_;
    platform::DisposeBag disposeBag_;
    std::shared_ptr<CreateVoucherController> controller_;
    std::shared_ptr<SectionTableSource> source_;
};

} // namespace vorek
