/*
 * Builds a map with a marker and a refine button laid over it, and points the map at the row's
 * coordinates. The marker is a plain image on the map view, not tied to a coordinate, so it stays
 * put while the map moves beneath it. `setup` must run before `setupMapView`, which reads the
 * stored row. A tap on the button runs the row's own callback.
 */
#include "sdk/address/cells/MapTableViewCell.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::MapTableViewCell)

namespace vorek {

MapTableViewCell::MapTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 200));
    selectionStyle = platform::CellSelectionStyle::none;
    auto map = std::make_shared<platform::MapView>(platform::Rect(16, 8, 343, 184));
    map->accessibilityIdentifier = "address-map";
    // The frame is relative to the 343 by 184 map. Its centre is at x 159.5 + 12 = 171.5, half the
    // width, and its bottom edge at y 68 + 24 = 92, half the height, so the image stands on the
    // map's middle point.
    auto pin = std::make_shared<platform::ImageView>(platform::Rect(159.5, 68, 24, 24));
    auto refine = std::make_shared<platform::Button>(platform::Rect(16, 148, 311, 32));
    refine->accessibilityIdentifier = "refine-location";
    refine->setTitle(Localized::getString("refine_location"));
    map->addSubview(pin);
    map->addSubview(refine);
    contentView()->addSubview(map);
    mapView = map;
    marker = pin;
    refineLocationButton = refine;
}

void MapTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    if (auto refine = refineLocationButton.lock())
        refine->addTarget(sharedAs<MapTableViewCell>(), &MapTableViewCell::refineLocationButtonAction, platform::ControlEvent::touchUpInside);
}

void MapTableViewCell::setupTheme() {
    if (auto refine = refineLocationButton.lock()) refine->setTitleColor(themeColor());
}

void MapTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<MapCellViewModel>(row);
    // A row of another type is ignored, so `setupMapView` would still use the earlier row.
    if (!model) return;
    viewModel = model;
}

void MapTableViewCell::setupMapView() {
    // Each coordinate falls back by itself: a latitude of 10 without a longitude centres the map
    // on (10, 0).
    const double latitude = viewModel ? viewModel->latitude.value_or(0.0) : 0.0;
    const double longitude = viewModel ? viewModel->longitude.value_or(0.0) : 0.0;
    const auto camera = platform::CameraPosition::camera(latitude, longitude, MapHelper::zoom);
    auto map = mapView.lock();
    if (map) {
        map->setCamera(camera);
        map->myLocationEnabled = true;
        map->settings.myLocationButton = false;
        map->settings.compassButton = false;
    }
    auto bundle = frameworkBundle();
    // A missing bundle is treated like a missing file: no path, so the map keeps the style it has.
    auto path = bundle ? bundle->pathForResource("coordinates", "json") : std::nullopt;
    if (path && map) map->mapStyle = platform::MapStyle::withContentsOfFile(*path);  // null: the default look
    if (map) map->animateToCameraPosition(camera);
}

void MapTableViewCell::refineLocationButtonAction(const std::shared_ptr<platform::Object>&) {
    // The callback is optional, and a tap without a row or a callback does nothing.
    if (viewModel && viewModel->refineLocationAction) viewModel->refineLocationAction();
}

} // namespace vorek
