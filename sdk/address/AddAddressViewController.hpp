#pragma once
// The address form, the scene "AddAddressViewController" of the "Address" storyboard: a customer
// the gateway knows adds or edits a saved address (handed to `callback`), an anonymous customer
// enters an address for the host, or a checkout without a customer token starts here and goes on
// to the checkout with the entered address and courier.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/address/AddAddressController.hpp"
#include "sdk/address/AddAddressMode.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace vorek {

class Courier;

class AddAddressViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Button> backButton;
    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<platform::Button> saveAddressButton;
    std::weak_ptr<platform::View> checkOutView;

    /// Set by the opener before presenting.
    std::optional<ControllerType> controllerType = ControllerType::addAddress;
    /// The saved address being edited; none when adding.
    std::shared_ptr<AddressList> addedAddress;
    /// Receives the address saved with the gateway, once: before the form closes, or after the
    /// host has closed the form while the save ran (read when Save is tapped).
    std::function<void(std::shared_ptr<AddressList>)> callback;
    /// Set by the opener before presenting; none counts as a registered customer.
    std::optional<AddAddressMode> mode = AddAddressMode::registerCustomer;
    /// The run's style, read when the screen is created.
    std::optional<Style> style;

    virtual std::shared_ptr<AddAddressViewModel> viewModel();
    virtual std::shared_ptr<AddAddressController> controller();
    /// The courier picked in the checkout layout; the checkout is opened with it.
    std::shared_ptr<Courier> selectedCourier;

    AddAddressViewController();
    void loadView() override;
    void viewDidLoad() override;

    /// Asks for the device's location; the fix pre-fills the address rows.
    virtual void getLocation();
    /// The header's location button.
    virtual void locateButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Opens the map screen; a place picked there pre-fills the address like a device fix.
    virtual void refineUserLocation();
    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void saveAddressButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Opens the checkout over this screen with the entered address.
    virtual void showPaymentScreen(const std::shared_ptr<AddressList>& address);
    /// Hands a saved address to `callback` and closes the form.
    virtual void updateAddressList(const std::shared_ptr<AddressList>& address);
    virtual void showAvailableGovernorates();
    virtual void showAvailableCities();
    virtual void showAvailableAreas();
    virtual void showAvailableStreets();
    virtual void getCouriers();
    virtual void showCouriers(const std::optional<std::vector<std::optional<std::string>>>& names);

private:
    void setupTheme();
    void setUpScreenView();
    void registerCells();
    void setupBindings();

    class TableSource;
    std::shared_ptr<AddAddressController> controller_;
    std::shared_ptr<TableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
