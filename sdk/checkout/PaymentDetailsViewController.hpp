#pragma once
// The checkout screen, the scene "PaymentDetailsViewController" of the "Merchant" storyboard: the
// order's table, the confirm button, and the flows the customer's choices start (the card chooser,
// card entry, the CVV and ValU prompts, the 3-D Secure step, the receipt and the QR hand-off). It
// binds the checkout view model and the table builder; the view model does the work.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/screens/ChooseCardView.hpp"
#include "sdk/checkout/PaymentDetailsController.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/ui_base/BaseViewController.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class PaymentDetailsViewController : public BaseViewController {
public:
    PaymentDetailsViewController();

    std::weak_ptr<platform::View> buttonBaseView;
    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Button> backButton;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<platform::Button> confirmPaymentButton;
    std::weak_ptr<platform::View> checkOutView;
    /// The height of the progress strip's container (0 or 60).
    double heightCheckoutView = 0;
    /// The saved-card sheet while it is shown.
    std::shared_ptr<ChooseCardView> chooseCardView;
    /// The host's colours, as they were when the screen was created.
    std::optional<Style> style;
    /// A card-funded transfer to a beneficiary's wallet; set by the opener before presenting.
    bool avlMode = false;
    /// Set by the entry operations (the negation of avlMode) before presenting.
    bool anonymousMode = false;

    /// The checkout's view model (the table builder's); openers may preset its address, courier
    /// and presentation type before the screen loads.
    virtual std::shared_ptr<PaymentDetailsViewModel> viewModel();
    /// The table builder, created on first use.
    virtual std::shared_ptr<PaymentDetailsController> controller();

    void loadView() override;
    void viewDidLoad() override;

    virtual void setUpScreenView();
    virtual void registerCells();

    // ---- Actions and flows ----
    /// Closes the checkout without telling the host; the courier and redeemed points are dropped.
    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    using BaseViewController::backButtonAction;
    virtual void confirmPaymentButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void showPayByReferenceNumberResponse(const std::shared_ptr<PaymentChargeResponse>& response);
    /// A 3-D Secure step when the gateway asks for one, else the receipt.
    virtual void handlePayBySelectedCardResponse(const std::shared_ptr<PaymentChargeResponse>& response);
    virtual void validateCouponCode(const std::string& code);
    virtual void removeVoucher();
    virtual void showTextFieldToEnterCVV();
    virtual void showTextFieldToEnterValUPaymentOTP();
    virtual void showLinkMirtalsCard();
    virtual void show3DsAuthView(const std::shared_ptr<PaymentChargeResponse>& response);
    /// The receipt, or, when the host skips it, the result to the host and every screen closed.
    virtual void showReceiptScreen(const std::shared_ptr<PaymentChargeResponse>& response);
    virtual void showQRCodeScreen(const std::shared_ptr<PaymentChargeResponse>& response);
    /// Opens the saved-card sheet unless one is shown.
    virtual void showSavedCards();
    /// Presents the add-card screen in `mode`.
    virtual void addCardButtonAction(ViewControllerType mode);
    /// Loads the loyalty profile when the merchant offers loyalty to a registered customer.
    virtual void getCustomerDataIfNeeded(const std::optional<std::vector<std::shared_ptr<PaymentMethods>>>& paymentMethods);
    /// Looks for the order's courier by the service type and the launch address.
    virtual void fireCourierRequest();
    /// The first method coded "Loyalty", or none.
    virtual std::shared_ptr<PaymentMethods> isLoyaltyAccountExist(
        const std::optional<std::vector<std::shared_ptr<PaymentMethods>>>& paymentMethods);

private:
    void setupTheme();
    void checkForCheckOutView();
    void showHeaderStatusView();
    void setupBindings();
    void bindViewModelBoxes();
    void bindResultStreams();
    void bindBuilderCallbacks();
    void merchantArrived(const std::shared_ptr<Merchant>& merchant);
    void paymentMethodSelected(const std::shared_ptr<PaymentMethods>& method);
    void couponValidated(const PromoCodeResponseModel& response);
    void savedCardChosen(const SavedCard& card);
    void showTransactionPurposes();
    void getValUInstallments();
    void changeAddressAction();
    void cardAdded(const SavedCard& card);
    /// One 3-D Secure step: what the charge that asked for it carried (its order reference, empty
    /// when the launch has none, and the gateway's first answer to it), and whether its outcome
    /// has been taken. The step outlives the checkout: its return may land after the close.
    struct ThreeDSStep {
        std::string orderReference;
        std::shared_ptr<PaymentChargeResponse> charge;
        bool answered = false;
        /// Whether `result` is a payment of this step's charge.
        bool isPaidBy(const PaymentChargeResponse& result) const;
    };
    void threeDSResult(const ThreeDSStep& step, const PaymentChargeResponse& result);
    /// A 3-D Secure return that names no charge: the step is over, and it paid nothing.
    void threeDSUnreadable(const std::shared_ptr<VorekError>& failure);
    /// Ends a payment over `over`: its receipt, whose Done hands it to the host; the host hears it
    /// at once, and the library's screens close, when the receipt is skipped or cannot show there.
    static void endPaymentOver(const std::shared_ptr<platform::ViewController>& over, const std::shared_ptr<HostRoute>& route,
                               const std::shared_ptr<PaymentChargeResponse>& response);
    /// A 3-D Secure payment whose checkout has gone (the customer went back, or closed the step
    /// and left): it ends where she stands now, with the receipt over the launch's top screen
    /// (the host hears it at once when the receipt is skipped, or when none can show).
    static void endPaymentWhereCustomerStands(const std::shared_ptr<HostRoute>& route,
                                              const std::shared_ptr<PaymentChargeResponse>& response);
    void rebuild();
    /// The break-up as it shows (its amounts and whether a voucher applies), to compare.
    std::string shownCharge();
    /// The same, worked out now from the run's cart, fees, delivery and discounts.
    std::string workedOutCharge();

    std::shared_ptr<PaymentDetailsController> controller_;
    std::shared_ptr<SectionTableSource> source_;
    platform::DisposeBag disposeBag;
};

} // namespace vorek
