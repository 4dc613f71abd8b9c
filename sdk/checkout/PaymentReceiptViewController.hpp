#pragma once
// The receipt screen, the scene "PaymentReceiptViewController" of the "Merchant" storyboard: the
// receipt of one finished payment. Leaving it (Done or back) reports the charge to the host and
// closes every screen of the library.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/checkout/PaymentReceiptController.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <memory>

namespace vorek {

class PaymentReceiptViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::weak_ptr<platform::Button> doneButton;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Button> backBtn;
    std::weak_ptr<platform::TableView> tableView;

    /// Set its `paymentChargeResponse` before the screen loads: the table is built once, on load.
    virtual std::shared_ptr<PaymentReceiptViewModel> viewModel();
    virtual std::shared_ptr<PaymentReceiptController> controller();

    void loadView() override;
    void viewDidLoad() override;
    /// Closed by the host before the customer left it: the host still gets the charge, once.
    void viewDidDisappear(bool animated) override;

    virtual void registerCells();
    virtual void setupBindings();
    /// The same as Done.
    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Reports the response to the host, clears the run's loyalty redemption, closes everything.
    virtual void doneButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
    /// Sends the response to the host unless it went already.
    void reportToHost();

    std::shared_ptr<PaymentReceiptController> controller_;
    std::shared_ptr<SectionTableSource> source_;
    platform::DisposeBag disposeBag_;
    bool reported_ = false;
};

} // namespace vorek
