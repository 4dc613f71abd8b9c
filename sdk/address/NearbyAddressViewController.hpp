#pragma once
// The delivery-address chooser, the scene "NearbyAddressViewController" of the "Address"
// storyboard: the customer picks a saved address and, on the way to the checkout, a courier and
// one of its delivery options; Done opens the checkout with them, or hands the address to the host.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/address/NearbyAddressesController.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class NearbyAddressViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    /// What the Done button does: open the checkout for the chosen address and courier, or
    /// publish the chosen address for the host.
    enum class ProceedMode { proceedToPaymentDetails, callBack };

    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<platform::Button> doneButton;
    /// The courier picked in the courier picker, with all its delivery options.
    std::shared_ptr<Courier> selectedCourier;
    /// Set by the opener; without a mode the Done button does nothing.
    std::optional<ProceedMode> mode;
    /// The run's style, read when the screen is created.
    std::optional<Style> style;

    virtual std::shared_ptr<NearbyAddressesViewModel> viewModel();
    virtual std::shared_ptr<NearbyAddressesController> controller();

    NearbyAddressViewController();
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void doneButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void addNewAddressAction();
    virtual void selectAddressAction(const std::shared_ptr<AddressList>& address);
    virtual void getCouriersPerAddress(const std::shared_ptr<AddressList>& model);
    virtual std::shared_ptr<Courier> getCourierByName(const std::string& name);
    virtual std::shared_ptr<DeliveryDataModel> getDeliveryByName(const std::string& name, const std::shared_ptr<Courier>& courier);
    virtual void showCouriers(const std::optional<std::vector<std::shared_ptr<Courier>>>& couriers);
    virtual void showCouriersDeliveries(const std::optional<std::vector<std::shared_ptr<DeliveryDataModel>>>& deliveries);

    /// The text a delivery option is offered as: "name - fee EGP".
    static std::string deliveryOptionText(const DeliveryDataModel& option);

private:
    void setupTheme();
    void registerCells();
    void setupBindings();
    /// Runs `action` once the pop-up this screen presents has closed (at once when none is shown).
    void afterClosingPopUp(std::function<void()> action);
    /// The courier for the checkout was just chosen: a Done that asked for it opens the checkout.
    void courierChosen();

    /// The courier search for the chosen address offered a delivery option: the order does not go
    /// to the checkout without one, also after the courier was dropped on the way back from it.
    bool courierRequired_ = false;
    /// Done found no courier where one is required and asked for it: the choice opens the checkout.
    bool checkoutOnCourier_ = false;

    std::shared_ptr<NearbyAddressesController> controller_;
    std::shared_ptr<SectionTableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
