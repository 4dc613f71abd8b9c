#pragma once
// The delivery-location pop-up's table builder: the saved addresses offered (the chosen one
// marked), then one row to choose another location on the map.
#include "sdk/address/SelectDeliveryLocationViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>

namespace vorek {

class SelectDeliveryLocationController : public TableBuilder {
public:
    explicit SelectDeliveryLocationController(std::shared_ptr<SelectDeliveryLocationViewModel> viewModel =
                                                  std::make_shared<SelectDeliveryLocationViewModel>());

    const std::shared_ptr<SelectDeliveryLocationViewModel> viewModel;
    std::function<void()> didSelectLocationOnMap;

    void buildViewModels() override;

private:
    SectionModel getEmptySectionModel() const;
    std::vector<std::shared_ptr<RowViewModel>> getAddress();
    std::shared_ptr<RowViewModel> getNextAddressCell();
};

} // namespace vorek
