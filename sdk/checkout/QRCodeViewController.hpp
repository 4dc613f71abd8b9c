#pragma once
// The QR screen, the scene "QRCodeViewController" of the "Merchant" storyboard: the wallet QR code
// of a charge and, when wallet apps are installed, a chooser that hands the code to one of them.
#include "sdk/checkout/ChargeResultViewController.hpp"
#include "sdk/checkout/QRCodeController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class QRCodeViewController : public ChargeResultViewController {
public:
    using ChargeResultViewController::backButtonAction;

    QRCodeViewController();

    virtual std::shared_ptr<QRCodeViewModel> viewModel();
    virtual std::shared_ptr<QRCodeController> controller();

    void viewDidLoad() override;

    /// Also wires the wallet-app chooser and rebuilds the table on a pick.
    void setupBindings() override;
    /// Back to the checkout.
    void backButtonAction(const std::shared_ptr<platform::Object>& sender) override;
    /// Closes every screen of the library.
    void doneButtonAction(const std::shared_ptr<platform::Object>& sender) override;
    /// The picker of installed wallet apps; nothing without one.
    virtual void showAvailablePaymentMethods();
    /// Opens the chosen app with the code.
    virtual void navigateToWallet();

    /// "<scheme>://?qrCode=<code>", the code percent-encoded as a query value; none when the two
    /// do not make a valid URL.
    static std::optional<std::string> walletURL(const std::string& scheme, const std::string& qrCode);

protected:
    std::shared_ptr<TableBuilder> tableBuilder() override { return controller(); }
    std::shared_ptr<ChargeResultViewModel> chargeResultViewModel() override { return viewModel(); }

private:
    std::shared_ptr<QRCodeController> controller_;
};

} // namespace vorek
