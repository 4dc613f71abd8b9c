/*
 * Builds the pop-up's two sections, the saved addresses and the single row that leads to the map,
 * and publishes them through the view model. A tapped address is sent to the view model's
 * `selectedAddress` subject, while a tap on the map row goes to `didSelectLocationOnMap`. Nothing
 * here records the choice: `selectedAddressValue` has to be updated before the next build for the
 * new row to be marked.
 */
#include "sdk/address/SelectDeliveryLocationController.hpp"

#include "sdk/address/cells/NextActionCellViewModel.hpp"
#include "sdk/address/cells/NextActionTableViewCell.hpp"
#include "sdk/address/cells/SelectAddressCellViewModel.hpp"
#include "sdk/address/cells/SelectAddressTableViewCell.hpp"
#include "sdk/core/Localized.hpp"

namespace vorek {

SelectDeliveryLocationController::SelectDeliveryLocationController(std::shared_ptr<SelectDeliveryLocationViewModel> viewModel)
    : viewModel(std::move(viewModel)) {
    catalogue_.add<SelectAddressCellViewModel, SelectAddressTableViewCell>();
    catalogue_.add<NextActionCellViewModel, NextActionTableViewCell>();
}

SectionModel SelectDeliveryLocationController::getEmptySectionModel() const {
    return SectionModel(std::nullopt, std::nullopt, std::nullopt, nullptr);
}

std::vector<std::shared_ptr<RowViewModel>> SelectDeliveryLocationController::getAddress() {
    std::vector<std::shared_ptr<RowViewModel>> rows;
    const auto& list = viewModel->addresses.value();
    // The view model stores these rows in its sections, so the callbacks refer to it weakly to
    // avoid a cycle.
    std::weak_ptr<SelectDeliveryLocationViewModel> weak = viewModel;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto row = std::make_shared<SelectAddressCellViewModel>(list[i], static_cast<int>(i), viewModel->selectedAddressValue);
        row->didSelectAddress = [weak](const std::shared_ptr<AddressList>& address, int) {
            if (auto model = weak.lock()) model->selectedAddress.onNext(address);
        };
        rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<RowViewModel> SelectDeliveryLocationController::getNextAddressCell() {
    auto row = std::make_shared<NextActionCellViewModel>(Localized::getString("deliver_to_different_location"),
                                                         Localized::getString("select_location_on_map"));
    row->didSelect = [this] {
        // Looked up at the tap, so the handler may be set after the rows were built.
        if (didSelectLocationOnMap) didSelectLocationOnMap();
    };
    return row;
}

void SelectDeliveryLocationController::buildViewModels() {
    // Both sections use an empty model and zero height, as the pop-up shows no section titles.
    auto section = [this](std::vector<std::shared_ptr<RowViewModel>> rows) {
        return makeSection({.rowViewModels = std::move(rows),
                            .isEnable = false,
                            .sectionHeight = 0,
                            .sectionModel = getEmptySectionModel(),
                            .sectionType = SectionType::textOnly});
    };
    // With no saved addresses the first section is simply empty and the map row is still offered.
    viewModel->sectionViewModels.setValue({section(getAddress()), section({getNextAddressCell()})});
}

} // namespace vorek
