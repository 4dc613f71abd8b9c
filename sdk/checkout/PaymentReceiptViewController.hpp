#pragma once
// The receipt screen, the scene "PaymentReceiptViewController" of the "Merchant" storyboard: the
// receipt of one finished payment. Leaving it (Done or back) reports the charge to the host and
// closes every screen of the library.
#include "sdk/checkout/ChargeResultViewController.hpp"
#include "sdk/checkout/PaymentReceiptController.hpp"

#include <memory>

namespace vorek {

class PaymentReceiptViewController : public ChargeResultViewController {
public:
    using ChargeResultViewController::backButtonAction;

    PaymentReceiptViewController();

    /// Set its `paymentChargeResponse` before the screen loads: the table is built once, on load.
    virtual std::shared_ptr<PaymentReceiptViewModel> viewModel();
    virtual std::shared_ptr<PaymentReceiptController> controller();

    void viewDidLoad() override;
    /// Closed by the host before the customer left it: the host still gets the charge, once.
    void viewDidDisappear(bool animated) override;

    /// The same as Done.
    void backButtonAction(const std::shared_ptr<platform::Object>& sender) override;
    /// Reports the response to the host, clears the run's loyalty redemption, closes everything.
    void doneButtonAction(const std::shared_ptr<platform::Object>& sender) override;

protected:
    std::shared_ptr<TableBuilder> tableBuilder() override { return controller(); }
    std::shared_ptr<ChargeResultViewModel> chargeResultViewModel() override { return viewModel(); }

private:
    /// Sends the response to the host unless it went already.
    void reportToHost();

    std::shared_ptr<PaymentReceiptController> controller_;
    bool reported_ = false;
};

} // namespace vorek
