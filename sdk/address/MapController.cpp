/*
 * Builds the table rows for the address suggestions on the map screen and passes position and
 * geocoding requests on to a FetchLocationViewModel. The map view model is the shared state:
 * suggestions are read from it, rows are written to it for sections() to read, and a geocoded
 * place ends up in its currentPlace.
 */
#include "sdk/address/MapController.hpp"

#include "sdk/address/cells/PreferredLocationCellViewModel.hpp"
#include "sdk/address/cells/PreferredLocationTableViewCell.hpp"

namespace vorek {

MapController::MapController(std::shared_ptr<MapViewModel> viewModel) : viewModel(std::move(viewModel)) {
    catalogue_.add<PreferredLocationCellViewModel, PreferredLocationTableViewCell>();
}

std::shared_ptr<FetchLocationViewModel> MapController::locationViewModel() {
    // Creation on first use also settles the launch, because the new object takes the host route
    // that is current at that moment.
    if (!locationViewModel_) locationViewModel_ = std::make_shared<FetchLocationViewModel>();
    return locationViewModel_;
}

void MapController::getCurrentLocation() { locationViewModel()->getUserCurrentLocation(); }

void MapController::updatePlaceDetail(std::optional<double> latitude, std::optional<double> longitude) {
    std::weak_ptr<MapViewModel> weak = viewModel;
    locationViewModel()->getPlaceDetail(latitude, longitude, [weak](std::optional<PlacesModel> place, std::shared_ptr<VorekError> failure) {
        auto model = weak.lock();
        // After a failure the previous place is kept and not cleared.
        if (model && !failure) model->currentPlace = place;
    });
}

void MapController::buildViewModels() {
    std::vector<std::shared_ptr<RowViewModel>> rows;
    std::weak_ptr<MapViewModel> weak = viewModel;
    for (const auto& suggestion : viewModel->addresses.value()) {
        auto row = std::make_shared<PreferredLocationCellViewModel>(suggestion);
        // The view model owns the rows and each row owns this closure, so a strong capture would
        // keep the model alive for good. A null pick or one without a place id is passed on as an
        // empty id.
        row->didSelectAddress = [weak](const std::shared_ptr<SearchAddressModel>& picked) {
            if (auto model = weak.lock()) model->getPlaceDataByPlaceID(picked ? picked->place_id.value_or("") : std::string());
        };
        rows.push_back(row);
    }
    viewModel->rowViewModels.setValue(std::move(rows));
}

std::vector<std::shared_ptr<SectionViewModel>> MapController::sections() const {
    return {makeSection({.rowViewModels = viewModel->rowViewModels.value(), .isEnable = false})};
}

} // namespace vorek
