#pragma once
// The map row's cell: a map with a fixed marker in its middle and a refine button. `setup` only
// keeps the row; `setupMapView`, which the screen calls after it, centres the map on the row's
// coordinates and gives it the library's map style.
#include "platform/maps/MapView.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/MapCellViewModel.hpp"

#include <memory>

namespace vorek {

class MapTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    MapTableViewCell();

    std::shared_ptr<MapCellViewModel> viewModel;
    std::weak_ptr<platform::MapView> mapView;
    std::weak_ptr<platform::ImageView> marker;
    std::weak_ptr<platform::Button> refineLocationButton;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// Centres the map on the row's coordinates (0, 0 where absent) at the map zoom, shows the
    /// device's location without the my-location and compass buttons, and applies the map style
    /// of the library's bundle: unchanged without the file, the default look when it cannot be read.
    virtual void setupMapView();
    virtual void refineLocationButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
};

} // namespace vorek
