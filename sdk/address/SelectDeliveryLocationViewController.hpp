#pragma once
// The delivery-location pop-up, the scene "SelectDeliveryLocationViewController" of the
// "Address" storyboard: the saved addresses it is given, and a row that closes it so that the
// customer picks another location on the map.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/address/SelectDeliveryLocationController.hpp"
#include "sdk/ui_base/BaseComponentViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class SelectDeliveryLocationViewController : public BaseComponentViewController {
public:
    using BaseComponentViewController::show;

    /// What the opener hands the pop-up.
    struct ShowRequest {
        /// Accepted and not shown.
        std::optional<std::string> title;
        std::optional<PlacesModel> currentPlace;
        std::optional<double> currentLatitude;
        std::optional<double> currentLongitude;
        std::function<void(std::shared_ptr<AddressList>)> didSelectAddress;
        std::function<void(std::shared_ptr<AddressList>)> didSelectCurrentAddress;
        std::function<void()> didSelectLocationOnMap;
    };

    /// Builds the pop-up on a later turn of the main queue and shows it over `over`.
    static void show(const std::shared_ptr<BaseViewController>& over, ShowRequest request);

    /// Kept for the opener; the pop-up never calls it.
    std::function<void(std::shared_ptr<AddressList>)> didSelectAddress;
    std::function<void(std::shared_ptr<AddressList>)> didSelectCurrentAddress;
    std::function<void()> didSelectLocationOnMap;
    std::weak_ptr<platform::TableView> tableView;

    virtual std::shared_ptr<SelectDeliveryLocationViewModel> viewModel();
    virtual std::shared_ptr<SelectDeliveryLocationController> controller();

    void loadView() override;
    void viewDidLoad() override;
    virtual void crossButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void registerCells();
    void setupBindings();

    std::shared_ptr<SelectDeliveryLocationController> controller_;
    std::shared_ptr<SectionTableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
