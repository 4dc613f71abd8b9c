#pragma once
// The QR screen, the scene "QRCodeViewController" of the "Merchant" storyboard: the wallet QR code
// of a charge and, when wallet apps are installed, a chooser that hands the code to one of them.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/checkout/QRCodeController.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class QRCodeViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Button> backBtn;
    std::weak_ptr<platform::Button> doneButton;

    virtual std::shared_ptr<QRCodeViewModel> viewModel();
    virtual std::shared_ptr<QRCodeController> controller();

    void loadView() override;
    void viewDidLoad() override;

    virtual void registerCells();
    virtual void setupBindings();
    /// Back to the checkout.
    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Closes every screen of the library.
    virtual void doneButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// The picker of installed wallet apps; nothing without one.
    virtual void showAvailablePaymentMethods();
    /// Opens the chosen app with the code.
    virtual void navigateToWallet();

    /// "<scheme>://?qrCode=<code>", the code percent-encoded as a query value; none when the two
    /// do not make a valid URL.
    static std::optional<std::string> walletURL(const std::string& scheme, const std::string& qrCode);

private:
    std::shared_ptr<QRCodeController> controller_;
    std::shared_ptr<SectionTableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
