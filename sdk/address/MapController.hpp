#pragma once
// The map screen's table builder: one suggestion row per place suggestion; it also holds the
// screen's device-location source and keeps the place at the device's position.
#include "sdk/address/FetchLocationViewModel.hpp"
#include "sdk/address/MapViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <memory>

namespace vorek {

class MapController : public TableBuilder {
public:
    explicit MapController(std::shared_ptr<MapViewModel> viewModel = std::make_shared<MapViewModel>());

    const std::shared_ptr<MapViewModel> viewModel;
    /// Made on first use, then kept.
    virtual std::shared_ptr<FetchLocationViewModel> locationViewModel();

    virtual void getCurrentLocation();
    /// Reverse-geocodes the position into `viewModel.currentPlace`; a failure keeps the last place.
    virtual void updatePlaceDetail(std::optional<double> latitude, std::optional<double> longitude);
    void buildViewModels() override;
    virtual std::vector<std::shared_ptr<SectionViewModel>> sections() const;

private:
    std::shared_ptr<FetchLocationViewModel> locationViewModel_;
};

} // namespace vorek
