#pragma once
// The map screen, the scene "MapViewController" of the "Address" storyboard: a map centred on the
// device, a search field with place suggestions under it; a picked suggestion's coordinate goes to
// `callback` and the screen closes.
#include "platform/maps/MapView.hpp"
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/address/MapController.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace vorek {

class MapViewController : public BaseViewController, public platform::TextFieldDelegate {
public:
    using BaseViewController::backButtonAction;

    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Button> cancelButton;
    std::weak_ptr<platform::MapView> mapView;
    std::weak_ptr<platform::ImageView> marker;
    std::weak_ptr<platform::TextField> textFieldSearchAddress;
    std::weak_ptr<platform::View> viewResults;
    std::weak_ptr<platform::TableView> tableView;
    /// Receives the coordinate of a picked place, right before the screen closes.
    std::function<void(std::optional<LocationModel>)> callback;

    virtual std::shared_ptr<MapViewModel> viewModel();
    virtual std::shared_ptr<MapController> controller();

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    virtual void cancelButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void textFieldDidChange(const std::shared_ptr<platform::Object>& sender);
    virtual void checkForSearchResults();
    virtual void setupMapView();
    /// Offers the delivery-location pop-up over the map.
    virtual void showDeliveryLocations();
    /// The field's clear button: the suggestions go (rows rebuilt, panel hidden) and the field clears.
    bool textFieldShouldClear(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;
    /// A touch on the screen outside the field closes the keyboard.
    void touchesBegan(const platform::TouchSet& touches, platform::Event* event) override;

private:
    void deliveryLocationsButtonAction(const std::shared_ptr<platform::Object>& sender);
    void registerCells();
    void setupTheme();
    void setupBindings();

    std::shared_ptr<MapController> controller_;
    std::shared_ptr<SectionTableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
